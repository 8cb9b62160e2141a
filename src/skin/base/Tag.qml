import QtQuick
import Pelora.Skin

/// A small badge with a text, an icon or both.
RoundedRect {
    id: tag

    property string text
    property string iconName
    property color textColor: Theme.textInverse

    implicitWidth: text ? content.width + 2 * Theme.spaceS : implicitHeight
    implicitHeight: 48
    radius: Theme.radiusS
    color: Theme.accent

    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.spaceXs

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: tag.iconName !== ""
            name: tag.iconName
            color: tag.textColor
            size: Theme.fontTiny
        }
        PlainLabel {
            height: tag.height
            visible: tag.text !== ""
            text: tag.text
            color: tag.textColor
            font.pixelSize: Theme.fontTiny
            font.bold: true
        }
    }
}
