pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pelora.Skin

/// An input of several lines in a box; it scrolls. For two-way use: `text: page.note; onTextEdited: page.note = text`.
InputBox {
    id: area

    property alias text: editor.text
    property string prompt

    signal textEdited

    implicitWidth: 480
    implicitHeight: 2 * Theme.controlHeight
    active: editor.activeFocus

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.margins: Theme.lineWidth
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.spaceM
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.textInverse
            font: promptDisplay.font
            cursorDelegate: Caret { visible: editor.cursorVisible }
            onTextChanged: activeFocus && area.textEdited()

            CompositionGuard { input: editor }
        }

        ScrollIndicator { flickable: scroller }
    }
    PlainLabel {
        id: promptDisplay

        anchors.fill: scroller
        padding: editor.padding
        visible: editor.length === 0 && editor.preeditText === ""
        text: area.prompt
        color: Theme.textHint
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
    }
}
