import QtQuick
import Pelora.Skin

/// A row of the list pop-up. A pick closes the pop-up, so it looks selected while it is pressed.
SkinButton {
    id: row

    objectName: "listPopupRenderer"
    height: Theme.touchSize
    selected: down

    background: RoundedRect {
        radius: Theme.radiusM
        color: row.selected ? Theme.accent : row.looksOver ? Theme.page : "transparent"

        Divider {
            x: Theme.spaceM
            width: parent.width - 2 * x
            visible: row.looksUp
        }
    }
    contentItem: PlainLabel {
        text: row.text
        color: row.selected ? Theme.textInverse : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
