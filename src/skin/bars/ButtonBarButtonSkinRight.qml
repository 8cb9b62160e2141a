import QtQuick
import Pelora.Skin

/// The last segment of the segmented bar.
ButtonBarButtonSkinMiddle {
    corners: RoundedRect.RightCorners
}
