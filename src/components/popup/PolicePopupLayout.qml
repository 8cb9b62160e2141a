pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

MyPopupComponentSkin {
    id: layout

    required property PolicePopup popup

    isOpen: popup.isOpen

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceS

        PopupHeading {
            iconName: "flag-fill"
            text: "사용자 신고"
        }
        RowLayout {
            Repeater {
                model: layout.popup.categories

                RadioButtonSkin {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    text: modelData
                    selected: layout.popup.group1 === index
                    onClicked: layout.popup.group1 = index
                }
            }
        }
        BoxLineTextInput {
            objectName: "subject"
            Layout.fillWidth: true
            prompt: "제목"
            onTextEdited: layout.popup.subject = text
        }
        PlainTextArea {
            objectName: "contents"
            Layout.fillWidth: true
            prompt: "신고 내용을 입력하세요"
            onTextEdited: layout.popup.contents = text
        }
        PopupButtons {
            Layout.topMargin: Theme.spaceS
            action: "신고하기"
            onActionClicked: layout.popup.send()
            onCancelClicked: layout.popup.cancel()
        }
    }
}
