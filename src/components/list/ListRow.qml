import QtQuick
import Pelora.Skin

/// The base of the rows that run from edge to edge of their list, with a hairline below.
SkinButton {
    id: row

    required property int index
    /// For the broadcast room.
    property bool dark: false
    readonly property color textColor: dark ? Theme.roomText : Theme.text
    readonly property color mutedColor: dark ? Theme.roomTextMuted : Theme.textMuted

    width: ListView.view?.width ?? 0
    horizontalPadding: Theme.spaceM

    background: Rectangle {
        color: !row.looksDown ? "transparent" : row.dark ? Theme.roomRaised : Theme.surfacePressed

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
            color: row.dark ? Theme.roomLine : Theme.line
        }
    }
}
