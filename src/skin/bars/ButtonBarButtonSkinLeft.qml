import QtQuick
import Pelora.Skin

/// The first segment of the segmented bar.
ButtonBarButtonSkinMiddle {
    corners: RoundedRect.LeftCorners
}
