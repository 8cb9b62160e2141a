import QtQuick
import Pelora.Skin

/// The last of an alert's buttons.
AlertButtonSkinCenter {
    corners: RoundedRect.BottomRightCorner
}
