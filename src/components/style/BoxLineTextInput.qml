import QtQuick
import Pelora.Skin

/// A one-line input in a box, with an optional icon before the text.
FormTextInput {
    id: input

    property string iconName
    readonly property alias border: border

    leftPadding: iconName ? icon.x + icon.width + Theme.spaceS + Theme.spaceXs : Theme.spaceM
    rightPadding: Theme.spaceM

    background: InputBox {
        id: border

        active: input.activeFocus
    }

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.spaceM
        name: input.iconName
        color: input.activeFocus ? Theme.accent : Theme.textHint
        size: Theme.fontHeading
    }
}
