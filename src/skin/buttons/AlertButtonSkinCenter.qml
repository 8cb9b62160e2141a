import QtQuick
import Pelora.Skin

/// An alert's button between two others, parted by a line from the one before it.
AlertButtonSkin {
    corners: RoundedRect.NoCorners
    font.bold: false

    Divider { height: parent.height }
}
