pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Skin
import Pelora.Components

/// The viewer list, drawn over the video. The room gives it its place and size.
Rectangle {
    id: panel

    required property ViewerList viewers

    color: Qt.alpha(Theme.roomPage, 0.92)

    ListView {
        id: list

        objectName: "chatUserList"
        anchors.fill: parent
        clip: true
        // While it is hidden, no coming or going costs a row.
        model: panel.visible ? panel.viewers : null
        currentIndex: -1
        cacheBuffer: 0
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: ChattingUserListRendererLayout {
            width: list.width
            selected: loginId === panel.viewers.selectedId
            onClicked: panel.viewers.tap(loginId, mapToItem(panel, pressX, 0))
        }

        ScrollIndicator { flickable: list }
    }
    EmptyState {
        anchors.fill: parent
        visible: panel.viewers.count === 0
        dark: true
        iconName: "people"
        text: "시청자가 없습니다."
    }
    TouchWatcher {
        onIsTouchedChanged: isTouched && panel.viewers.pressed()
    }
}
