import QtQuick
import Pelora.Skin

/// The knob of a switch that is off. It reaches from the track's left end to its round face.
PartSkin {
    id: thumb

    readonly property alias mark: mark

    implicitWidth: 88
    implicitHeight: 88
    face.anchors.margins: Theme.spaceXs
    face.anchors.leftMargin: width - height + Theme.spaceXs
    face.color: Theme.surface

    Icon {
        id: mark

        anchors.fill: thumb.face
        name: "switch_icon_x"
        tint: thumb.chromeColor
    }
}
