import QtQuick
import Pelora.Skin

/// The base of the forms' inputs: Enter gives up the focus, so that the soft keyboard closes.
PlainTextInput {
    Keys.onReturnPressed: focus = false
    Keys.onEnterPressed: focus = false
}
