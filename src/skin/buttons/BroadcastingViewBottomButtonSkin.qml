import QtQuick
import Pelora.Skin

/// A button of the broadcast room's bottom bar.
LabelButton {
    id: skin

    readonly property Icon iconDispley: iconDisplay
    readonly property alias hldownstroke1: hldownstroke1
    readonly property alias stroke: stroke

    implicitHeight: Theme.touchSize
    topInset: Theme.spaceS
    bottomInset: Theme.spaceS
    cornerRadius: height / 2
    font.pixelSize: Theme.fontCaption
    iconSize: Theme.fontBody
    textColor: Theme.roomText
    labelColor: looksDown ? "black" : looksUp ? Theme.textInverse : textColor
    fill.color: Theme.roomRaised

    ButtonLayer {
        id: hldownstroke1

        visible: skin.looksDown
        color: Theme.roomText
    }
    ButtonLayer {
        id: stroke

        borderColor: Theme.roomLine
        borderWidth: Theme.lineWidth
    }
}
