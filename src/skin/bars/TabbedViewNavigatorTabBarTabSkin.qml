import QtQuick
import Pelora.Skin

/// One tab: its icon over its caption. Both grow with the bar.
SkinButton {
    id: skin

    readonly property color color: looksSelected ? Theme.accent : looksDown || looksOver ? Theme.text : Theme.textMuted
    readonly property alias borderPicture: borderPicture

    implicitWidth: Theme.touchSize
    implicitHeight: 98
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
                anchors.verticalCenterOffset: parent.height * 0.04
                name: skin.iconName
                color: skin.color
                size: parent.height * 0.64
            }
        }
        PlainLabel {
            id: labelDisplay

            width: parent.width
            height: font.pixelSize
            text: skin.text
            color: skin.color
            font.pixelSize: Math.max(22, skin.availableHeight / 4)
            font.bold: skin.looksSelected
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
