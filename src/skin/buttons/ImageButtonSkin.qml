import QtQuick
import Pelora.Skin

/// A picture that can be tapped. Its `text` is not shown; it names the button for screen readers.
SkinButton {
    id: skin

    property color iconColor: Theme.text
    property real iconSize: Theme.iconM
    readonly property alias fill: fill
    readonly property alias iconDispley: iconDispley

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    background: RoundedRect {
        id: fill

        visible: color.a > 0
        radius: height / 2
    }

    Icon {
        id: iconDispley

        anchors.centerIn: parent
        name: skin.iconName
        color: skin.iconColor
        size: skin.iconSize
    }
}
