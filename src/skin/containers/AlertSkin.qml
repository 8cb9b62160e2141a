import QtQuick
import Pelora.Skin

/// The card of an alert. A long message scrolls, so that the card fits a screen on its side.
MyPopupComponentSkin {
    id: alert

    property string title
    property string message
    property var buttons: []
    readonly property int maximumMessageHeight: 540

    signal pressed(int index)

    implicitWidth: 840
    padding: 0

    Column {
        width: parent.width
        topPadding: Theme.spaceXl

        PlainLabel {
            width: parent.width
            leftPadding: Theme.spaceL
            rightPadding: Theme.spaceL
            bottomPadding: Theme.spaceM
            visible: text !== ""
            text: alert.title
            font.pixelSize: Theme.fontHeading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Flickable {
            id: scroller

            width: parent.width
            height: Math.min(contentHeight, alert.maximumMessageHeight)
            contentHeight: messageDisplay.height
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            Paragraph {
                id: messageDisplay

                x: Theme.spaceL
                width: scroller.width - 2 * x
                plainText: alert.message
                horizontalAlignment: Text.AlignHCenter
            }
            ScrollIndicator {
                flickable: scroller
                opacity: 0.7
            }
        }
        Item {
            width: parent.width
            height: Theme.spaceL
        }
        Divider { width: parent.width }
        ButtonRow {
            width: parent.width
            height: Theme.barHeight
            model: alert.buttons
            onlyButton: AlertButtonSkin {}
            firstButton: AlertButtonSkinLeft {}
            middleButton: AlertButtonSkinCenter {}
            lastButton: AlertButtonSkinRight {}
            onTapped: index => alert.pressed(index)
        }
    }
}
