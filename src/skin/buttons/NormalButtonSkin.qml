import QtQuick
import Pelora.Skin

/// The plain button: outlined in the theme colour, and filled with it while pressed.
LabelButton {
    id: skin

    property color upColor: Theme.buttonText
    property color downColor: Theme.buttonText
    readonly property alias hldownstroke1: hldownstroke1
    readonly property alias stroke: stroke

    textColor: Theme.accentDark
    labelColor: looksDown ? Theme.textInverse : looksUp ? upColor : textColor
    fill.color: Theme.surface

    ButtonLayer {
        id: hldownstroke1

        visible: skin.looksDown
        color: skin.downColor
    }
    ButtonLayer {
        id: stroke

        borderColor: skin.upColor
        borderWidth: Theme.lineWidth
    }
}
