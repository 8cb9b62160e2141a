import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property LiveListPage page
    readonly property var toggleList_live: ["인기순", "최신순", "시청자순"]

    navigationContent: BarButton {
        objectName: "mainNaviList"
        iconName: "list"
        iconSize: Theme.fontDisplay
        onClicked: layout.page.openMainNavi()
    }
    titleContent: Icon {
        objectName: "mainLogoImg"
        anchors.verticalCenter: parent.verticalCenter
        name: "logo"
        color: Theme.textInverse
        size: Theme.iconM
    }
    actionContent: [
        BarButton {
            objectName: "searchBtn"
            iconName: "search"
            iconSize: Theme.fontHeading
            onClicked: layout.page.liveListComponent.init()
        },
        BarButton {
            objectName: "refleshBtn"
            iconName: "arrow-clockwise"
            onClicked: layout.page.liveListComponent.init()
        }
    ]

    LiveListComponentLayout {
        anchors.fill: parent
        anchors.topMargin: sortFilter.height
        list: layout.page.liveListComponent
    }
    ButtonbarSkin {
        id: sortFilter

        width: parent.width
        model: layout.toggleList_live
        selectedIndex: layout.page.liveListComponent.sort_num
        onChosen: index => layout.page.sortFilterChange(index)
    }
}
