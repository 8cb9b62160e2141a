import QtQuick
import Pelora.Skin

LiveListRendererLayout {
    dark: true
    restColor: listUp ? Qt.alpha(Theme.accent, 0.14) : "transparent"
}
