import QtQuick
import Pelora.Skin

/// The box around an input, lit while the input has the keyboard.
RoundedRect {
    property bool active: false
    readonly property color borderStroke: active ? Theme.accent : Theme.outline

    radius: Theme.radiusM
    color: enabled ? Theme.surface : Theme.page
    borderColor: borderStroke
    borderWidth: Theme.lineWidth
}
