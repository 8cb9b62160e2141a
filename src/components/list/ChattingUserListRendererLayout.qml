import QtQuick
import Pelora.Skin
import Pelora.Components

SkinButton {
    id: row

    required property string loginId
    required property string level
    required property string level_txt
    required property int bj_level
    required property int fan_level
    required property string shownName
    required property color userColor
    required property string imgSex
    required property string imgLocation

    implicitHeight: Theme.touchSize

    background: Rectangle {
        visible: row.looksDown || row.selected
        color: Theme.roomLine
    }

    ChatNameLayout {
        x: Theme.spaceL
        height: row.height
        maximumWidth: icons.x - x - Theme.spaceM
        fontSize: Theme.fontBody
        spacing: Theme.spaceS
        level: row.level
        level_txt: row.level_txt
        bj_level: row.bj_level
        fan_level: row.fan_level
        shownName: row.shownName
        userColor: row.userColor
    }
    Row {
        id: icons

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceM

        Icon {
            name: row.imgSex
            color: row.imgSex === "gender-female" ? "#FF7EB7" : "#6FB1FF"
            size: Theme.fontBody
        }
        Icon {
            name: row.imgLocation
            color: Theme.roomTextMuted
            size: Theme.fontBody
        }
    }
}
