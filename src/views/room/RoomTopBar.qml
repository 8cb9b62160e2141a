import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

/// The way out, what is shown and by whom, and the rotation lock or the camera switch.
RoomBar {
    id: bar

    readonly property string btn_rotation_icon: page.rotationLock.autoOrientBoo ? "rotation_on" : "rotation_off"

    BarButton {
        id: exit

        objectName: "topExitBtn"
        x: Theme.spaceXs
        anchors.verticalCenter: parent.verticalCenter
        text: "뒤로"
        iconName: "arrow-left"
        onClicked: bar.page.broadCastExit()
    }

    Column {
        anchors.left: exit.right
        anchors.right: actions.left
        anchors.margins: Theme.spaceXs
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel {
            objectName: "broad_title"
            width: parent.width
            height: 56
            text: bar.page.broad_title
            color: Theme.roomText
            font.bold: true
            maximumLineCount: 1
        }
        Row {
            id: byline

            width: parent.width
            height: 48
            spacing: Theme.spaceXs

            RankMark {
                objectName: "bjRank"
                kind: RankMark.CasterLevel
                place: bar.page.bjRank
            }
            PlainLabel {
                objectName: "caster_name"
                width: byline.width - x
                height: byline.height
                text: bar.page.caster_name
                color: Theme.roomTextMuted
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 1
            }
        }
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXs
        anchors.verticalCenter: parent.verticalCenter

        BarButton {
            objectName: "broRotationIconBtn"
            visible: bar.page.role.isLiveViewer || bar.page.role.isVodViewer
            text: "화면 회전"
            iconName: bar.btn_rotation_icon
            iconSize: 64
            onClicked: bar.page.rotationLock.broadRotationClick()
        }
        BarButton {
            objectName: "camChangeBtn"
            visible: bar.page.role.sendsCamera
            enabled: bar.page.camChangeBtnActivity
            text: "카메라 전환"
            iconName: "camera_switch"
            iconSize: 64
            onClicked: bar.page.changeCamera()
        }
    }
}
