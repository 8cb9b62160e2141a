import QtQuick
import Pelora.Skin

// Dims what lies behind it and keeps the pointer from reaching it.
Rectangle {
    objectName: "scrim"
    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
