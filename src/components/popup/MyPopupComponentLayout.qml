import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

MyPopupComponentSkin {
    id: layout

    required property MyPopupComponent popup

    isOpen: popup.isOpen

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceM

        PlainLabel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: layout.popup.message
            font.pixelSize: Theme.fontHeading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        BoxLineTextInput {
            objectName: "inputNum"
            Layout.fillWidth: true
            visible: layout.popup.hasInput
            iconName: "lock-fill"
            displayAsPassword: true
            onTextEdited: layout.popup.inputNum = text
            Component.onCompleted: forceActiveFocus()
        }
        PopupButtons {
            visible: layout.popup.hasConfirm
            action: layout.popup.labelText
            hasCancel: layout.popup.hasCancel
            onActionClicked: layout.popup.confirm()
            onCancelClicked: layout.popup.cancel()
        }
    }
}
