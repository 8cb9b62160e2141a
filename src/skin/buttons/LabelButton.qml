import QtQuick
import Pelora.Skin

/// The base of the buttons that centre a label, after an icon if they have one, on a rounded `fill`.
SkinButton {
    id: button

    /// The label's colour in the states for which the skin names none.
    property color textColor: Theme.text
    property color labelColor: textColor
    property real cornerRadius: Theme.radiusM
    property int corners: RoundedRect.AllCorners
    property string pictureName: iconName
    property color iconColor: labelColor
    property real iconSize: font.pixelSize * 1.1
    readonly property alias fill: fill
    readonly property alias labelDisplay: labelDisplay
    readonly property alias iconDisplay: iconDisplay

    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.spaceM
    spacing: Theme.spaceS
    font.bold: true

    background: RoundedRect {
        id: fill

        radius: button.cornerRadius
        corners: button.corners
        tint: button.chromeColor
    }

    contentItem: Item {
        id: content

        readonly property real gap: button.text ? button.spacing : 0
        readonly property real iconSpace: button.pictureName ? iconDisplay.width + gap : 0

        implicitWidth: iconSpace + Math.ceil(labelDisplay.implicitWidth)

        Icon {
            id: iconDisplay

            anchors.verticalCenter: parent.verticalCenter
            x: labelDisplay.x - content.iconSpace
            visible: button.pictureName !== ""
            name: button.pictureName
            color: button.iconColor
            size: button.iconSize
        }
        PlainLabel {
            id: labelDisplay

            x: Math.max(0, content.width - content.implicitWidth) / 2 + content.iconSpace
            width: content.width - content.iconSpace
            height: content.height
            text: button.text
            color: button.labelColor
            font: button.font
        }
    }
}
