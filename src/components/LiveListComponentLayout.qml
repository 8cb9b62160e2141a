pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components

LiveListFrame {
    id: layout

    required property LiveListComponent list

    channels: list
    empty.text: "진행 중인 방송이 없습니다."
    empty.hint: "잠시 후 새로고침 해 주세요."
    delegate: LiveListRendererLayout {
        height: layout.rowHeight
        iconCache: "LiveListRenderer"
        onClicked: layout.list.clickListHandler(index)
    }
}
