pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property ItemPage page

    navigationContent: BackButton { onClicked: layout.page.goBack() }
    titleContent: BarTitle { text: "아이템" }
    actionContent: HomeButton { onClicked: layout.page.goHome() }

    ListView {
        id: list

        anchors.fill: parent
        anchors.margins: Theme.spaceM
        spacing: Theme.spaceM
        interactive: contentHeight > height
        model: layout.page.arrcol
        delegate: ItemListLayout {
            required property int index

            width: list.width
            selected: index === layout.page.selectedIndex
            onClicked: layout.page.list_changeHandler(index)
        }
    }
}
