import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

RoundedRect {
    id: layout

    required property AccountHeader header

    implicitHeight: Theme.controlHeight + 2 * Theme.spaceM + Theme.spaceS
    radius: Theme.radiusL
    color: prompt.looksDown ? Theme.accentSoft : Theme.surface

    SkinButton {
        id: prompt

        objectName: "loginPrompt"
        anchors.fill: parent
        visible: !layout.header.logincomp
        onClicked: layout.header.moveLoginView()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceL
        anchors.rightMargin: Theme.spaceL
        spacing: Theme.spaceM

        RoundedRect {
            implicitWidth: Theme.controlHeight
            implicitHeight: implicitWidth
            radius: width / 2
            color: layout.header.logincomp ? Theme.accentSoft : Theme.surfacePressed

            Icon {
                anchors.centerIn: parent
                name: "person-fill"
                color: layout.header.logincomp ? Theme.accent : Theme.textHint
                size: Theme.fontDisplay
            }
        }
        ColumnLayout {
            spacing: Theme.spaceXs

            PlainLabel {
                Layout.fillWidth: true
                text: layout.header.logincomp ? layout.header.loginNick : "로그인해 주세요"
                maximumLineCount: 1
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }
            PlainLabel {
                Layout.fillWidth: true
                text: layout.header.logincomp ? layout.header.loginId : "로그인하고 방송을 즐겨 보세요."
                maximumLineCount: 1
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
            }
        }
        Icon {
            visible: !layout.header.logincomp
            name: "chevron-right"
            color: Theme.textHint
            size: Theme.iconS
        }
        SkinButton {
            objectName: "ageBadge"
            implicitWidth: badge.width
            implicitHeight: Theme.touchSize
            visible: layout.header.adult_auth_visible
            onClicked: layout.header.authClick()

            Tag {
                id: badge

                anchors.centerIn: parent
                text: layout.header.adult_auth_txt
                iconName: layout.header.isAgeChecked ? "shield-fill-check" : "exclamation-circle"
                color: layout.header.isAgeChecked ? Theme.success : Theme.warning
            }
        }
        NormalWhiteButtonSkin {
            objectName: "logoutButton"
            implicitHeight: Theme.touchSize
            visible: layout.header.logincomp
            text: "로그아웃"
            font.pixelSize: Theme.fontCaption
            onClicked: layout.header.logoutClick()
        }
    }
}
