import QtQuick
import Pelora.Skin

/// The knob of a slider: a halo, a face and a dot.
PartSkin {
    id: thumb

    implicitWidth: 72
    implicitHeight: implicitWidth
    color: Qt.alpha(Theme.sliderValue, 0.2)
    face.anchors.margins: width / 8
    face.color: Theme.sliderValue

    RoundedRect {
        anchors.fill: parent
        anchors.margins: thumb.width * 3 / 8
        radius: height / 2
        color: Theme.surface
        tint: thumb.chromeColor
    }
}
