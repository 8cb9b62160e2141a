import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

/// The badges over the picture's upper edge, and the count of viewers that opens their list.
RoomRegion {
    id: bar

    required property BroadcastingViewPage page

    Row {
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceS

        Tag {
            visible: bar.page.role.isPreview
            text: "미리보기"
            color: Theme.roomRaised
        }
        Tag {
            visible: bar.page.buttonActivity
            text: bar.page.role.isCaster ? "ON AIR" : "LIVE"
        }
        RankMark {
            objectName: "rankMark"
            place: bar.page.bjRank
        }
    }

    LabelButton {
        objectName: "viewCnt"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        height: bar.height
        topInset: 28
        bottomInset: 28
        cornerRadius: height / 2
        visible: text !== ""
        text: bar.page.audience.viewCnt
        iconName: "people-fill"
        textColor: Theme.roomText
        font.pixelSize: Theme.fontCaption
        fill.color: bar.page.screen.isUserList ? Theme.accent : Theme.roomOverlay
        onClicked: bar.page.screen.visibleUserList()
    }
}
