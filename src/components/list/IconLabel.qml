import QtQuick
import Pelora.Skin

/// A small fact after its icon.
PlainLabel {
    id: label

    property alias iconName: icon.name

    leftPadding: icon.width + Theme.spaceXs
    maximumLineCount: 1
    visible: text !== ""
    color: Theme.textMuted
    font.pixelSize: Theme.fontTiny + 2

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        color: label.color
        size: label.font.pixelSize
    }
}
