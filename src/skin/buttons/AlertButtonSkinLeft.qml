import QtQuick
import Pelora.Skin

/// The first of an alert's buttons.
AlertButtonSkin {
    corners: RoundedRect.BottomLeftCorner
}
