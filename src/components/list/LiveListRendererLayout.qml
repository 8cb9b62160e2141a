import QtQuick
import Pelora.Components
import Pelora.Skin

ListRow {
    id: row

    required property string uPic
    required property string uTitle
    required property string uId
    required property string peopleLabel
    required property string timeLabel
    required property string categoryImg
    required property bool adult
    required property bool listUp
    required property int bjRank
    readonly property alias listUpImg: listUpImg
    property alias iconCache: thumbnail.cacheName

    Thumbnail {
        id: thumbnail

        x: row.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 280
        height: 210
        address: row.uPic
        adult: row.adult
        dark: row.dark

        Row {
            x: Theme.spaceXs
            y: Theme.spaceXs
            spacing: Theme.spaceXs

            Tag { text: "LIVE" }
            Tag {
                id: listUpImg

                objectName: "listUpImg"
                visible: row.listUp
                text: "UP"
                color: Theme.info
            }
        }
    }
    Column {
        id: lines

        anchors.left: thumbnail.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.spaceM
        anchors.rightMargin: row.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceXs

        PlainLabel {
            width: lines.width
            height: Theme.iconM
            text: row.uTitle
            maximumLineCount: 1
            color: row.textColor
            font.pixelSize: Theme.fontLabel
            font.bold: true
        }
        Row {
            spacing: Theme.spaceXs

            RankMark { objectName: "bj_level"; place: row.bjRank; kind: RankMark.CasterLevel }
            RankMark { objectName: "bjRank"; place: row.bjRank }
            PlainLabel {
                width: lines.width - x
                height: Theme.spaceL
                text: row.uId
                maximumLineCount: 1
                color: row.mutedColor
                font.pixelSize: Theme.fontCaption
            }
        }
        Item {
            width: lines.width
            height: Theme.spaceXl

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spaceM

                IconLabel {
                    width: Math.min(implicitWidth, 0.4 * lines.width)
                    iconName: "people-fill"
                    text: row.peopleLabel
                    color: Theme.accent
                    font.bold: true
                }
                IconLabel { iconName: "clock"; text: row.timeLabel; color: row.mutedColor }
            }
            ChannelTypeMark {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                type: row.categoryImg
            }
        }
    }
}
