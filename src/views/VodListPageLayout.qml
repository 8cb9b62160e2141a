import QtQuick
import Pelora.Components
import Pelora.Views

ListPageFrame {
    id: layout

    required property VodListPage page

    list: page.vodListComponent
    heading: "VOD 방송"
    bar.model: ["하트순", "최신순", "조회순"]
    bar.selectedIndex: list.sort_num
    bar.onChosen: index => page.vodListComponent.orderByChangeHandler(index)
    onBackClicked: page.backClickHandler()

    VodListComponentLayout {
        anchors.fill: parent
        anchors.topMargin: layout.bar.height
        list: layout.page.vodListComponent
    }
}
