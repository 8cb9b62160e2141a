import QtQuick
import Pelora.Skin

/// One of several choices: `selected: popup.reason === 2; onClicked: popup.reason = 2`.
ToggleButton {
    id: skin

    indicator: RoundedRect {
        y: (skin.height - height) / 2
        implicitWidth: 60
        implicitHeight: 60
        radius: width / 2
        color: skin.looksDown ? Theme.accentSoft : Theme.surface
        borderColor: skin.looksSelected ? Theme.accent : skin.looksOver ? Theme.textMuted : Theme.textHint
        borderWidth: skin.looksSelected ? 17 : 4
    }
}
