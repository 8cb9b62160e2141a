pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components
import Pelora.Views

Rectangle {
    id: layout

    required property BroadcastingViewPage page
    readonly property RoomScreen screen: page.screen
    readonly property bool start_btn_on: page.role.isPreview

    color: "black"

    RoomVideoArea {
        page: layout.page
        place: layout.screen.geometry.videoContainer
    }
    RoomBlindCover {
        objectName: "blindGroup"
        place: layout.screen.geometry.blindImg
        visible: layout.screen.isBlinded
    }
    RoomRegion {
        place: layout.screen.geometry.startButton
        visible: layout.start_btn_on

        RoomStartButton {
            objectName: "startBtn"
            anchors.fill: parent
            onClicked: layout.page.ownBroadcast.broadcastingStartAlert()
        }
    }

    // Each role makes only the one that it holds.
    Repeater {
        model: layout.page.role.hasChat ? 1 : 0

        RoomChatArea { page: layout.page }
    }
    Repeater {
        model: layout.page.role.isVodViewer ? 1 : 0

        RoomRecordingArea { page: layout.page }
    }

    RoomTopBar {
        objectName: "topArea"
        page: layout.page
        place: layout.screen.geometry.topArea
        visible: layout.screen.isTopVisible
    }
    RoomSecondBar {
        page: layout.page
        place: layout.screen.geometry.topAreaSub
        visible: layout.screen.isTopVisible
    }
    RoomBottomBar {
        objectName: "bottomArea"
        page: layout.page
        place: layout.screen.geometry.bottomArea
        visible: layout.screen.showsBottomBar
    }

    RoomRegion {
        place: layout.screen.geometry.userList
        visible: layout.screen.isUserList

        ChatUserListLayout {
            anchors.fill: parent
            viewers: layout.page.audience.chatComponent.userListArr
        }
    }
    ChattingUserPopupLayout { menu: layout.page.audience.userPopup }
}
