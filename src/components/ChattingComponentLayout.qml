pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Skin
import Pelora.Components

ChattingSkinForMobile {
    id: panel

    required property ChattingComponent chat
    /// In landscape the picture shows through the panel, and the panel can be shrunk to one line.
    property bool overVideo: false

    color: overVideo ? Qt.alpha(Theme.roomPage, 0.8) : Theme.roomSurface

    ListView {
        id: chatList

        readonly property int scrollRequests: panel.chat.msgListArr.scrollRequests
        readonly property int inset: panel.chat.chatSize ? Theme.spaceXs : 0

        objectName: "chatList"
        x: Theme.spaceM
        y: inset
        width: (chatDown.visible ? chatDown.x : panel.width - Theme.spaceM) - x
        height: (inputRow.visible ? inputRow.y : panel.height) - inset
        clip: true
        model: panel.chat.msgListArr.model
        currentIndex: -1
        cacheBuffer: 0
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: ChannelChatListRendererLayout {
            width: chatList.width
            singleLine: !panel.chat.chatSize
        }

        onScrollRequestsChanged: {
            forceLayout();
            positionViewAtEnd();
            // The first jump only guesses the heights of the rows that it brings into view.
            positionViewAtEnd();
        }
        onHeightChanged: panel.chat.msgListArr.viewResized()
        onWidthChanged: panel.chat.msgListArr.viewResized()

        ScrollIndicator { flickable: chatList }
        TouchWatcher {
            parent: chatList
            onIsTouchedChanged: panel.chat.msgListArr.setHeld(isTouched)
        }
    }
    EmptyState {
        anchors.fill: chatList
        visible: chatList.count === 0 && !panel.overVideo && implicitHeight < height
        dark: true
        iconName: "chat-dots"
        text: "첫 인사를 건네 보세요."
    }
    PaymentHeart {
        anchors.right: chatList.right
        // In the low panel over the video it would hide most of the lines.
        anchors.bottom: chatDown.visible ? chatList.top : chatList.bottom
        anchors.margins: Theme.spaceM
        beat: panel.chat.heartBeat
    }
    ChatInputRow {
        id: inputRow

        anchors.bottom: parent.bottom
        width: panel.width
        visible: panel.chat.currentState === ChattingComponent.State.chatOn
        enabled: visible
        chat: panel.chat
    }
    ImageButtonSkin {
        id: chatDown

        objectName: "chatDown"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXs
        height: Math.min(implicitHeight, panel.height)
        visible: panel.overVideo && !panel.chat.hasSoftKeyboard
        text: panel.chat.chatSize ? "채팅창 줄이기" : "채팅창 키우기"
        iconName: panel.chat.chatSize ? "chevron-down" : "chevron-up"
        iconColor: Theme.roomText
        iconSize: Theme.fontHeading

        onClicked: panel.chat.chatSizeCont()
    }
    TouchWatcher {
        onIsTouchedChanged: isTouched || panel.chat.released()
    }
}
