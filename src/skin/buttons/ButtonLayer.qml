import QtQuick
import Pelora.Skin

/// One more rectangle of a button's drawing, in the shape of its `fill`.
RoundedRect {
    required property LabelButton button

    parent: button.fill
    anchors.fill: parent
    radius: button.cornerRadius
    corners: button.corners
    tint: button.chromeColor
}
