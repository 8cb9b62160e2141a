import QtQuick
import Pelora.Skin

/// One more rectangle of a button's drawing, in the shape of its `fill`, between that and the label.
RoundedRect {
    readonly property LabelButton button: parent as LabelButton

    z: -0.5
    anchors.fill: button?.fill
    radius: button?.cornerRadius ?? 0
    corners: button?.corners ?? RoundedRect.NoCorners
    tint: button?.chromeColor ?? "white"
}
