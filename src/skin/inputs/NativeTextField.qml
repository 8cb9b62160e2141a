import QtQuick
import Pelora.Skin

/// The field inside a `NativeText`.
PlainTextInput {
    required property bool multiline
    /// "none", "word", "sentence" or "all".
    property string autoCapitalize: "none"
    property bool autoCorrect: false
    property string locale
    /// "default", "done", "go", "next" or "search".
    property string returnKeyLabel: "default"
    /// "left", "center" or "right".
    property string textAlign: "left"

    wrapMode: multiline ? TextInput.Wrap : TextInput.NoWrap
    verticalAlignment: TextInput.AlignTop
    horizontalAlignment: textAlign === "center" ? TextInput.AlignHCenter
                       : textAlign === "right" ? TextInput.AlignRight : TextInput.AlignLeft
    inputMethodHints: keyboardHints
                      | (autoCorrect ? Qt.ImhNone : Qt.ImhNoPredictiveText)
                      | (autoCapitalize === "none" ? Qt.ImhNoAutoUppercase : Qt.ImhNone)
                      | (autoCapitalize === "all" ? Qt.ImhPreferUppercase : Qt.ImhNone)
                      | (locale.startsWith("en") ? Qt.ImhPreferLatin : Qt.ImhNone)
    EnterKey.type: returnKeyLabel === "done" ? Qt.EnterKeyDone
                 : returnKeyLabel === "go" ? Qt.EnterKeyGo
                 : returnKeyLabel === "next" ? Qt.EnterKeyNext
                 : returnKeyLabel === "search" ? Qt.EnterKeySearch : Qt.EnterKeyDefault
}
