import QtQuick
import Pelora.Skin

/// A text on a line. With an `iconName`, such as "chevron-down", it reads as a field that opens a list.
SkinButton {
    id: label

    property color color: Theme.text
    readonly property color borderStroke: looksDown && iconName ? Theme.accent : Theme.outline
    readonly property alias border: border

    implicitHeight: Theme.touchSize
    leftPadding: Theme.spaceXs
    rightPadding: iconName ? icon.width + Theme.spaceM : Theme.spaceXs

    contentItem: PlainLabel {
        text: label.text
        color: label.color
        font: label.font
    }

    Icon {
        id: icon

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXs
        anchors.verticalCenter: parent.verticalCenter
        name: label.iconName
        color: Theme.textMuted
        size: Theme.iconS
    }
    Divider {
        id: border

        anchors.bottom: parent.bottom
        width: label.width
        color: label.borderStroke
    }
}
