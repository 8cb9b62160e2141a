import QtQuick
import Pelora.Skin

/// The card that says what the app is waiting for.
MyPopupComponentSkin {
    id: spinner

    property string message

    padding: Theme.spaceXl

    Column {
        spacing: Theme.spaceL

        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter }
        PlainLabel {
            width: Math.min(implicitWidth, 720)
            visible: text !== ""
            text: spinner.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
