import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

MyPopupComponentSkin {
    id: layout

    required property HeartPopUpMobile popup

    isOpen: popup.isOpen

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceS

        PopupHeading {
            iconName: "heart-fill"
            text: layout.popup.title

            PlainLabel {
                text: "보유"
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
            }
            PlainLabel {
                text: layout.popup.balance + "개"
                color: Theme.accent
                font.pixelSize: Theme.fontLabel
                font.bold: true
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BoxLineTextInput {
                objectName: "inputNum"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                iconName: "heart"
                prompt: "하트 개수를 입력하세요"
                restrict: "0-9."
                maxChars: 12
                softKeyboardType: "number"
                text: layout.popup.inputNum
                onTextEdited: layout.popup.inputNum = text
                onPressed: layout.popup.inputNum = ""
            }
        }
        PopupButtons {
            action: "보내기"
            secondAction: "하트 구매"
            onActionClicked: layout.popup.send()
            onSecondActionClicked: layout.popup.heartCharge()
            onCancelClicked: layout.popup.cancel()
        }
    }
}
