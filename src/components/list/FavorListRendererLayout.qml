import QtQuick
import Pelora.Skin

BookmarkRow {
    id: row

    readonly property color play_on: Theme.accent
    readonly property color play_off: Theme.outline

    signal playClick
    signal heartClicked
    signal channel_delete
    signal changeSelectedIndex

    component OverButton: NormalButtonSkin {
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.touchSize
        font.pixelSize: Theme.fontLabel
    }

    rightPadding: Theme.spaceS + anchor.width + play_onoff.width
    picture.cacheName: "FavorListRenderer"

    ImageButtonSkin {
        id: play_onoff

        objectName: "play_onoff"
        anchors.right: anchor.left
        anchors.verticalCenter: parent.verticalCenter
        iconName: "play-circle-fill"
        iconSize: Theme.iconL
        iconColor: row.onAir ? row.play_on : row.play_off
        onClicked: row.playClick()
    }
    Icon {
        id: anchor

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
        name: "three-dots-vertical"
        color: Theme.textHint
    }
    Rectangle {
        objectName: "overGroup"
        anchors.fill: parent
        anchors.leftMargin: row.picture.x + row.picture.width + Theme.spaceM
        visible: row.selected
        color: Theme.favorListOver

        MouseArea { anchors.fill: parent }
        Row {
            x: Theme.spaceM
            height: parent.height
            spacing: Theme.spaceS

            OverButton { text: "하트 선물"; iconName: "heart-fill"; onClicked: row.heartClicked() }
            OverButton { objectName: "deleteBtn"; text: "삭제"; iconName: "trash3"; onClicked: row.channel_delete() }
        }
        BarButton {
            objectName: "closeOverBtn"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceS
            anchors.verticalCenter: parent.verticalCenter
            iconName: "x-lg"
            onClicked: row.changeSelectedIndex()
        }
    }
}
