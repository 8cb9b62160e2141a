import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

MyPopupComponentSkin {
    id: layout

    required property MemberKickOutPopUp popup

    isOpen: popup.isOpen

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceS

        PopupHeading {
            iconName: "person-x-fill"
            text: "강제 퇴장"
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BoxLineTextInput {
                objectName: "inputNum"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                iconName: "person"
                prompt: "시청자의 아이디를 입력하세요"
                onTextEdited: layout.popup.inputNum = text
            }
        }
        PopupButtons {
            action: "강퇴하기"
            onActionClicked: layout.popup.kick()
            onCancelClicked: layout.popup.cancel()
        }
    }
}
