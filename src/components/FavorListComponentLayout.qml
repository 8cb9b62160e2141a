pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components

ListFrame {
    id: layout

    required property FavorListComponent list

    subject: list
    empty.iconName: "star"
    empty.text: ["방송 중인 BJ가 없습니다.", "쉬고 있는 BJ가 없습니다.", "즐겨찾기한 BJ가 없습니다."][list.filterIndex]
    empty.hint: "방송을 보면서 마음에 드는 BJ를 즐겨찾기에 추가해 보세요."

    RowListView {
        objectName: "channelList"
        model: layout.list.rows
        delegate: FavorListRendererLayout {
            selected: index === layout.list.selectedIndex
            onClicked: layout.list.selectedIndex = index
            onPlayClick: layout.list.channelViewHandler(index)
            onHeartClicked: layout.list.presentHandler(index)
            onChannel_delete: layout.list.channelDeleteHandler(index)
            onChangeSelectedIndex: layout.list.changeSelectedIndexHandler()
        }
    }
}
