pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pelora.Skin

/// A one-line input without a frame. For two-way use: `text: page.name; onTextEdited: page.name = text`.
T.TextField {
    id: input

    /// The characters that may be typed, as between the brackets of a pattern: "0-9". Empty allows all.
    property string restrict
    property alias prompt: input.placeholderText
    /// 0 sets no limit.
    property int maxChars: 0
    property bool displayAsPassword: false
    /// "default", "number", "email" or "url".
    property string softKeyboardType: "default"

    readonly property bool showsDots: displayAsPassword && text !== ""
    readonly property int keyboardHints: softKeyboardType === "number" ? Qt.ImhDigitsOnly
                                       : softKeyboardType === "email" ? Qt.ImhEmailCharactersOnly
                                       : softKeyboardType === "url" ? Qt.ImhUrlCharactersOnly : Qt.ImhNone

    implicitWidth: 480
    implicitHeight: Theme.controlHeight
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : Theme.textHint
    placeholderTextColor: Theme.textHint
    selectionColor: Theme.accent
    selectedTextColor: Theme.textInverse
    selectByMouse: true
    font.family: Theme.myFont
    font.pixelSize: showsDots ? Theme.fontTiny : Theme.fontBody
    font.letterSpacing: showsDots ? Theme.spaceXs : 0
    font.hintingPreference: Font.PreferNoHinting

    validator: TextRule {
        restrict: input.restrict
        maxChars: input.maxChars
    }
    echoMode: displayAsPassword ? TextInput.Password : TextInput.Normal
    passwordCharacter: "●"
    inputMethodHints: keyboardHints
    cursorDelegate: Caret { visible: input.cursorVisible }

    CompositionGuard { input: input }

    PlainLabel {
        anchors.fill: parent
        leftPadding: input.leftPadding
        rightPadding: input.rightPadding
        visible: input.length === 0 && input.preeditText === ""
        text: input.placeholderText
        color: input.placeholderTextColor
        font: input.font
        horizontalAlignment: input.horizontalAlignment
    }
}
