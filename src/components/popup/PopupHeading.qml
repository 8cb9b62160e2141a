import QtQuick
import QtQuick.Layouts
import Pelora.Skin

/// The first line of a pop-up: an icon on a soft disc and the title. Children follow at its right end.
RowLayout {
    id: heading

    property string iconName
    property string text

    Layout.fillHeight: false
    spacing: Theme.spaceS + Theme.spaceXs

    RoundedRect {
        implicitWidth: Theme.iconM + Theme.spaceM
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.accentSoft

        Icon {
            anchors.centerIn: parent
            name: heading.iconName
            color: Theme.accent
            size: Theme.fontBody
        }
    }
    PlainLabel {
        Layout.fillWidth: true
        text: heading.text
        font.pixelSize: Theme.fontHeading
        font.bold: true
    }
}
