pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

/// The chat, and for a live viewer the tab strip with the two lists that take the chat's place.
Item {
    id: area

    required property BroadcastingViewPage page
    readonly property RoomScreen screen: page.screen

    RoomRegion {
        place: area.screen.geometry.chat
        visible: area.screen.now_tab_content === RoomScreen.ChatTab && !area.screen.isBlinded

        ChattingComponentLayout {
            objectName: "chatComponent"
            anchors.fill: parent
            chat: area.page.audience.chatComponent
            overVideo: area.screen.isLandscape
        }
    }

    RoomRegion {
        place: area.screen.geometry.tabContents

        EmptyState {
            anchors.fill: parent
            visible: area.screen.isBlinded && !area.screen.isLandscape
            dark: true
            iconName: "chat-dots"
            text: "지금은 채팅을 볼 수 없습니다."
        }
        // A list is made only while it is the chosen one.
        Repeater {
            model: area.screen.now_tab_content === RoomScreen.LiveListTab ? 1 : 0

            LiveCastListComponentLayout {
                anchors.fill: parent
                list: area.page.liveListComponent
            }
        }
        Repeater {
            model: area.screen.now_tab_content === RoomScreen.FavorListTab ? 1 : 0

            FavorCastListComponentLayout {
                anchors.fill: parent
                list: area.page.favorListComponent
            }
        }
    }

    RoomRegion {
        place: area.screen.geometry.tabGroup
        visible: area.screen.showsTabStrip

        ButtonbarBroadcastingSkin {
            objectName: "middleButtonBar"
            anchors.fill: parent
            model: ["채팅", "방송목록", "즐겨찾는 BJ"]
            selectedIndex: area.screen.now_tab_content
            choosesAgain: true
            onChosen: index => area.screen.initTabContent(index)
        }
    }
}
