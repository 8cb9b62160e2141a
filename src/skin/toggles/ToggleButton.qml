import QtQuick
import Pelora.Skin

/// The base of switch, check box and radio button. It shows `selected`, and a tap only asks for the opposite.
/// It is not dimmed when disabled.
SkinButton {
    id: toggle

    property color textColor: Theme.text
    readonly property alias labelDisplay: labelDisplay

    signal toggleRequested(bool on)

    implicitHeight: Theme.touchSize
    leftPadding: implicitIndicatorWidth + (text ? Theme.spaceS + Theme.spaceXs : 0)
    opacity: 1
    onClicked: toggleRequested(!selected)

    contentItem: PlainLabel {
        id: labelDisplay

        text: toggle.text
        color: toggle.textColor
        font: toggle.font
    }
}
