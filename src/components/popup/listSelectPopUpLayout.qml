pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

MyPopupComponentSkin {
    id: layout

    required property ListSelectPopUp popup
    // Half a row shows that the list goes on.
    readonly property real mostRowsShown: 7.5

    isOpen: popup.isOpen
    padding: Theme.spaceM

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceS

        PlainLabel {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize
            text: layout.popup.title
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        ListView {
            id: list

            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count, layout.mostRowsShown) * Theme.touchSize
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: layout.popup.labels
            delegate: ListPopupRenderer {
                required property int index
                required property string modelData

                width: list.width
                text: modelData
                onClicked: layout.popup.pick(index)
            }

            ScrollIndicator { flickable: list }
        }
        NormalWhiteButtonSkin {
            Layout.fillWidth: true
            text: "닫기"
            onClicked: layout.popup.cancel()
        }
    }
}
