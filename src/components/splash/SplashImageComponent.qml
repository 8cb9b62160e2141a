import QtQuick
import Pelora.Skin

/// What fills the screen while the app starts. Being drawn, it suits every size and density.
Rectangle {
    color: Theme.accent

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.spaceXl
        spacing: Theme.spaceXl

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "logo-mark"
            color: Theme.textInverse
            size: 300
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "logo"
            color: Theme.textInverse
            size: Theme.iconL
        }
    }
}
