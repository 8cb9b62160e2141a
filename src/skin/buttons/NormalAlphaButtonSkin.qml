import QtQuick
import Pelora.Skin

/// The half-transparent button.
LabelButton {
    labelColor: looksDown ? Theme.buttonText : looksUp ? Theme.buttonTextQuiet : textColor
    fill.color: Theme.surface
    fill.opacity: looksDown ? 1 : looksUp ? 0.5 : 0.75

    ButtonLayer {
        borderColor: Theme.outline
        borderWidth: Theme.lineWidth
    }
}
