pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components

LiveListFrame {
    id: layout

    required property LiveCastListComponent list

    channels: list
    dark: true
    empty.text: "다른 방송이 없습니다."
    delegate: LiveCastListRendererLayout {
        height: layout.rowHeight
        iconCache: layout.list.iconCache
        onClicked: layout.list.clickListHandler(index)
    }
}
