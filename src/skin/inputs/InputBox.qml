import QtQuick
import Pelora.Skin

/// The box around an input, lit while the input has the keyboard.
RoundedRect {
    property bool active: false

    radius: Theme.radiusM
    color: enabled ? Theme.surface : Theme.page
    borderColor: active ? Theme.accent : Theme.outline
    borderWidth: Theme.lineWidth
}
