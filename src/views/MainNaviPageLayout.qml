pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property MainNaviPage page

    navigationContent: BarButton {
        objectName: "navigationContentBtn"
        iconName: "x-lg"
        onClicked: layout.page.goBack()
    }
    titleContent: BarTitle { text: "메뉴" }

    FormScroller {
        anchors.fill: parent

        AccountHeaderLayout {
            Layout.fillWidth: true
            header: layout.page.header
        }
        FormCard {
            horizontalPadding: Theme.spaceS

            Repeater {
                model: layout.page.entries

                NaviListLayout {
                    Layout.fillWidth: true
                    implicitHeight: Theme.barHeight
                    separatorColor: Qt.alpha("black", 0.15)
                    separatorWeight: 1
                    onClicked: layout.page.channel_click(index)
                }
            }
        }
    }
}
