import QtQuick
import Pelora.Skin

/// A white picture button for the action bar and the room's bars; a halo answers the finger.
ImageButtonSkin {
    iconColor: Theme.textInverse
    fill.color: Qt.alpha(iconColor, looksDown ? 0.28 : looksOver ? 0.14 : 0)
}
