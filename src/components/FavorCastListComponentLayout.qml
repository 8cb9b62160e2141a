pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components
import Pelora.Skin

ListFrame {
    id: layout

    required property FavorCastListComponent list

    subject: list
    dark: true
    empty.iconName: "star"
    empty.text: "방송 중인 즐겨찾기 BJ가 없습니다."

    PlainLabel {
        id: listTitle

        x: Theme.spaceM
        height: Theme.iconL
        visible: !layout.list.hasNoResult
        text: "방송 중인 즐겨찾기"
        color: Theme.roomTextMuted
        font.pixelSize: Theme.fontCaption
        font.bold: true
    }
    RowListView {
        objectName: "channelList"
        anchors.topMargin: listTitle.height
        clip: true
        model: layout.list.rows
        delegate: FavorCastListRendererLayout { onClicked: layout.list.channelViewHandler(index) }
    }
}
