pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components
import Pelora.Skin

VodListFrame {
    id: layout

    required property VodListComponent list

    recordings: list
    color: Theme.page
    empty.text: "등록된 VOD가 없습니다."
    empty.hint: "녹화된 방송이 올라오면 여기에 표시됩니다."
    columns: 2
    listScroller {
        cellHeight: 640
        delegate: VodListRendererLayout { onClicked: layout.list.clickListHandler(index) }
    }
}
