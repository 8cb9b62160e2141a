import QtQuick
import QtQuick.Layouts
import Pelora.Skin

/// The card of one step of the phone check. It is locked until the check has come that far.
FormCard {
    id: card

    required property int number
    required property int currentStep
    required property string caption
    readonly property bool isDone: currentStep > number

    enabled: currentStep >= number
    verticalPadding: Theme.spaceL
    spacing: Theme.spaceM

    RowLayout {
        spacing: Theme.spaceS

        Tag {
            Layout.preferredWidth: implicitHeight
            radius: height / 2
            text: card.isDone ? "" : card.number
            iconName: card.isDone ? "check-lg" : ""
            color: card.isDone ? Theme.success : card.enabled ? Theme.accent : Theme.outline
        }
        PlainLabel {
            text: card.caption
            color: card.enabled ? Theme.text : Theme.textHint
            font.bold: true
        }
    }
}
