import QtQuick
import Pelora.Components
import Pelora.Views

ListPageFrame {
    id: layout

    required property FavorListPage page

    list: page.favorListComponent
    title: "즐겨 찾기"
    bar.objectName: "onAirFilter"
    bar.model: ["방송중", "방송종료", "전체"]
    bar.selectedIndex: page.favorListComponent.filterIndex
    bar.onChosen: index => page.favorListComponent.orderByChangeHandler(index)
    onBackClicked: page.backClickHandler()

    FavorListComponentLayout {
        anchors.fill: parent
        anchors.topMargin: layout.bar.height
        list: layout.page.favorListComponent
    }
}
