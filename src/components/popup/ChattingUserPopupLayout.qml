import QtQuick
import Pelora.Skin
import Pelora.Components

/// It places itself within its parent, which is to cover the room.
RoundedRect {
    id: popWarp

    required property ChattingUserPopup menu

    component Entry: SkinButton {
        id: entry

        property color color: Theme.roomText

        width: parent.width
        height: Theme.touchSize
        visible: text !== ""

        background: Rectangle {
            visible: entry.looksDown
            color: Theme.roomLine
        }

        Icon {
            x: Theme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            name: entry.iconName
            color: entry.color
            size: Theme.fontBody
        }
        PlainLabel {
            x: 2 * Theme.spaceL + Theme.spaceM
            height: entry.height
            text: entry.text
            color: entry.color
            font.pixelSize: Theme.fontLabel
        }
    }

    objectName: "userPopup"
    x: menu.position.x
    // Beside a low row the entries would be out of reach.
    y: Math.min(menu.position.y, parent.height - height)
    width: menu.width
    height: lines.height + Theme.radiusM
    visible: menu.isOpen
    radius: Theme.radiusM
    color: Theme.roomRaised
    borderColor: Theme.textMuted
    borderWidth: Theme.lineWidth

    HoverHandler {
        acceptedDevices: PointerDevice.Mouse
        onHoveredChanged: hovered || popWarp.menu.mouseOut()
    }
    // A tap on the heading must not reach the row below.
    MouseArea { anchors.fill: parent }
    Column {
        id: lines

        x: Theme.lineWidth
        width: popWarp.width - 2 * x

        Item {
            width: lines.width
            height: 164

            Icon {
                id: badge

                x: Theme.spaceM
                anchors.verticalCenter: parent.verticalCenter
                name: popWarp.menu.badge
                size: Theme.fontDisplay
            }
            Column {
                anchors.left: badge.right
                anchors.right: parent.right
                anchors.margins: Theme.spaceS + Theme.spaceXs
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spaceXs

                PlainLabel {
                    objectName: "userLevel"
                    visible: text !== ""
                    text: popWarp.menu.userLevel
                    color: Theme.roomTextMuted
                    font.pixelSize: Theme.fontCaption
                }
                PlainLabel {
                    objectName: "userName"
                    width: parent.width
                    text: popWarp.menu.userName
                    color: Theme.roomText
                    font.pixelSize: Theme.fontLabel
                    font.bold: true
                }
            }
        }
        Divider {
            width: lines.width
            color: Qt.lighter(Theme.roomLine, 1.25)
        }
        Entry {
            objectName: "report"
            text: "신고하기"
            iconName: "flag-fill"
            onClicked: popWarp.menu.report()
        }
        Entry {
            objectName: "manager"
            text: popWarp.menu.managerCaption
            iconName: "shield-fill-check"
            onClicked: popWarp.menu.manager()
        }
        Entry {
            objectName: "userMute"
            text: popWarp.menu.userMuteCaption
            iconName: "volume-mute-fill"
            onClicked: popWarp.menu.userMute()
        }
        Entry {
            objectName: "kickout"
            text: popWarp.menu.kickoutCaption
            iconName: "person-x-fill"
            color: Qt.lighter(Theme.danger, 1.25)
            onClicked: popWarp.menu.kickout()
        }
    }
}
