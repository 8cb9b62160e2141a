import QtQuick
import Pelora.Skin

/// What both favourites rows show: the caster's picture and names, and whether he is on air.
ListRow {
    id: row

    required property string thumbnailImg
    required property string title
    required property string casterId
    required property bool onAir
    required property bool adult
    readonly property var broadcasting_on: ({ text: "ON AIR", color: Theme.accent })
    readonly property var broadcasting_off: ({ text: "OFF", color: Theme.textHint })
    readonly property alias picture: picture

    height: 220

    Thumbnail {
        id: picture

        x: row.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: row.height - 2 * Theme.spaceM
        height: width
        radius: width / 2
        address: row.thumbnailImg
        placeholder: "person-fill"
        adult: row.adult
        dark: row.dark
    }
    Column {
        id: lines

        anchors.left: picture.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.spaceM
        anchors.rightMargin: row.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceS

        PlainLabel {
            width: lines.width
            text: row.title
            maximumLineCount: 1
            color: row.textColor
            font.bold: true
        }
        Row {
            spacing: Theme.spaceS

            Tag {
                readonly property var look: row.onAir ? row.broadcasting_on : row.broadcasting_off

                objectName: "broadcasting_onoff"
                text: look.text
                color: look.color
            }
            PlainLabel {
                width: lines.width - x
                height: Theme.spaceL
                text: row.casterId
                maximumLineCount: 1
                color: row.mutedColor
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
