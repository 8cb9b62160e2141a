import QtQuick
import QtQuick.Layouts
import Pelora.Skin

/// A line of a form: the caption in a column of its own, and then the children.
RowLayout {
    id: row

    required property string caption

    spacing: Theme.spaceS

    PlainLabel {
        Layout.preferredWidth: 200
        text: row.caption
        color: Theme.textMuted
        font.pixelSize: Theme.fontLabel
    }
}
