import QtQuick
import Pelora.Skin

/// The quiet button, for cancelling and for side roads.
LabelButton {
    id: skin

    labelColor: looksDown ? Theme.textInverse : looksUp ? Theme.buttonTextQuiet : textColor
    fill.color: looksDown ? Theme.buttonText : looksUp ? Theme.surface : Theme.page

    ButtonLayer {
        borderColor: skin.looksDown ? Theme.buttonText : Theme.outline
        borderWidth: Theme.lineWidth
    }
}
