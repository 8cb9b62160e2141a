import QtQuick
import Pelora.Skin

/// A one-line input on a line.
FormTextInput {
    id: input

    /// Once it has been true, each change that the user makes raises `returnChange`.
    property bool change: false
    /// How far the line lies above the bottom edge.
    property int rectBottom: 0
    property bool reportsChanges: false
    readonly property alias border: border

    signal returnChange

    implicitHeight: Theme.touchSize
    leftPadding: Theme.spaceXs
    rightPadding: Theme.spaceXs
    onChangeChanged: reportsChanges = true
    // Through a second connection, so that the user's own handler of textEdited has stored the text by then.
    Component.onCompleted: textEdited.connect(() => reportsChanges && returnChange())

    Divider {
        id: border

        y: input.height - height - input.rectBottom
        width: input.width
        color: input.activeFocus ? Theme.accent : Theme.outline
    }
}
