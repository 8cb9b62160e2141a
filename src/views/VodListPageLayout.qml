import QtQuick
import Pelora.Components
import Pelora.Views

ListPageFrame {
    id: layout

    required property VodListPage page
    readonly property var toggleList_live: ["하트순", "최신순", "조회순"]

    list: page.vodListComponent
    title: "VOD 방송"
    bar.objectName: "sortFilter"
    bar.model: toggleList_live
    bar.selectedIndex: list.sort_num
    bar.onChosen: index => page.vodListComponent.orderByChangeHandler(index)
    onBackClicked: page.backClickHandler()

    VodListComponentLayout {
        anchors.fill: parent
        anchors.topMargin: layout.bar.height
        list: layout.page.vodListComponent
    }
}
