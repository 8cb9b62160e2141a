pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components

VodListFrame {
    id: layout

    required property VodCastListComponent list

    recordings: list
    dark: true
    empty.text: "이 BJ의 다른 VOD가 없습니다."
    listScroller {
        cellHeight: 266
        delegate: VodCastListRendererLayout { onClicked: layout.list.clickListHandler(index) }
    }
}
