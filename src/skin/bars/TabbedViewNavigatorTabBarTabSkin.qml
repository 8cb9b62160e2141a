import QtQuick
import Pelora.Skin

/// One tab: its icon over its caption.
SkinButton {
    id: skin

    readonly property color color: looksSelected ? Theme.accent : looksDown || looksOver ? Theme.text : Theme.textMuted
    readonly property alias borderPicture: borderPicture

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.tabHeight
    topPadding: 8
    bottomPadding: 22

    Icon {
        id: borderPicture

        anchors.horizontalCenter: parent.horizontalCenter
        name: skin.looksSelected ? "TabbedViewNavigatorTabBarTab_selected" : "Blank"
        color: Theme.accent
        size: skin.height
    }

    contentItem: Column {
        Item {
            width: parent.width
            height: skin.availableHeight - labelDisplay.height

            Icon {
                anchors.centerIn: parent
                name: skin.iconName
                color: skin.color
                size: parent.height
            }
        }
        PlainLabel {
            id: labelDisplay

            width: parent.width
            height: font.pixelSize
            text: skin.text
            color: skin.color
            font.pixelSize: Theme.fontTiny
            font.bold: skin.looksSelected
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
