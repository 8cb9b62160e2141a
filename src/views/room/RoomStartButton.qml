import QtQuick
import Pelora.Skin

/// The shutter beside the caster's preview.
SkinButton {
    id: button

    text: "방송 시작"

    RoundedRect {
        id: ring

        anchors.centerIn: parent
        width: 192
        height: width
        radius: width / 2
        color: Theme.roomOverlay
        borderColor: Theme.textInverse
        borderWidth: Theme.spaceXs

        RoundedRect {
            anchors.fill: parent
            anchors.margins: 20
            radius: width / 2
            color: button.looksUp ? Theme.accent : Theme.accentDark
        }
        Icon {
            anchors.centerIn: parent
            name: "broadcast"
            color: Theme.textInverse
            size: Theme.fontDisplay
        }
    }
    PlainLabel {
        anchors.top: ring.bottom
        anchors.topMargin: Theme.spaceM
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.text
        color: Theme.textInverse
        font.bold: true
    }
}
