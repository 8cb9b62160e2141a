import QtQuick
import Pelora.Skin

/// What a list shows in place of rows. It centres itself in the area that it is given.
Item {
    id: empty

    property string iconName
    property string text
    property string hint
    /// For the broadcast room.
    property bool dark: false

    implicitWidth: 900
    implicitHeight: content.height

    Column {
        id: content

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceXl
        spacing: Theme.spaceS

        Item {
            width: parent.width
            height: disc.height + Theme.spaceM

            RoundedRect {
                id: disc

                anchors.horizontalCenter: parent.horizontalCenter
                width: empty.dark ? 168 : 216
                height: width
                radius: width / 2
                color: empty.dark ? Theme.roomRaised : Theme.accentSoft

                Icon {
                    anchors.centerIn: parent
                    name: empty.iconName
                    color: empty.dark ? Theme.roomTextMuted : Theme.accent
                    size: disc.width * 4 / 9
                }
            }
        }
        PlainLabel {
            width: parent.width
            text: empty.text
            color: empty.dark ? Theme.roomText : Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PlainLabel {
            width: parent.width
            visible: text !== ""
            text: empty.hint
            color: empty.dark ? Theme.roomTextMuted : Theme.textMuted
            font.pixelSize: Theme.fontCaption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.25
        }
    }
}
