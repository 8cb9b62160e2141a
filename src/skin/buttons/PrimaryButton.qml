import QtQuick
import Pelora.Skin

/// The filled button of a screen's main action.
LabelButton {
    textColor: Theme.textInverse
    fill.color: looksDown ? Theme.accentDark : looksOver ? Qt.darker(Theme.accent, 1.06) : Theme.accent
}
