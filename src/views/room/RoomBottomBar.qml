import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

/// What a viewer or the caster can do for the broadcast, and the way out.
RoomBar {
    id: bar

    readonly property ChattingComponent chat: page.audience.chatComponent
    readonly property string chat_lock_on: "lock-fill"
    readonly property string chat_lock_off: "unlock-fill"
    readonly property string chat_lock_icon: chat.casterFreeze ? chat_lock_on : chat_lock_off

    Row {
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceS
        visible: bar.page.role.hasChat && !bar.page.role.isCaster
        enabled: bar.page.buttonActivity

        BroadcastingViewBottomButtonSkin {
            objectName: "heartBtn"
            text: "하트"
            iconName: "heart-fill"
            fill.color: Theme.accent
            stroke.visible: false
            onClicked: bar.chat.heartPopupHandler()
        }
        BroadcastingViewBottomButtonSkin {
            objectName: "recommendBtn"
            text: "추천"
            iconName: "hand-thumbs-up-fill"
            onClicked: bar.chat.recommendHandler()
        }
        BroadcastingViewBottomButtonSkin {
            objectName: "bookmarkBtn"
            text: "즐겨찾기"
            iconName: "star-fill"
            onClicked: bar.chat.addMarkList()
        }
    }

    BroadcastingViewBottomButtonSkin {
        objectName: "chatFreezeBtn"
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.page.role.hasChat && bar.page.role.isCaster
        enabled: bar.page.buttonActivity
        text: bar.chat.casterFreeze ? "채팅허용" : "채팅잠금"
        iconName: bar.chat_lock_icon
        onClicked: bar.chat.chatFreeze()
    }

    BroadcastingViewBottomButtonSkin {
        objectName: "bottomExitBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        text: bar.page.role.isCaster && !bar.page.role.isPreview ? "방송종료" : "나가기"
        iconName: "box-arrow-right"
        onClicked: bar.page.broadCastExit()
    }
}
