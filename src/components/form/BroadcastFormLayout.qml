import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

FormScroller {
    id: layout

    required property BroadcastForm form

    component Group: FormCard {
        verticalPadding: Theme.spaceM
        spacing: Theme.spaceS
    }
    component ChoiceRow: FormRow {
        id: row

        required property string name
        required property ChoiceList list

        ChoiceListLayout {
            objectName: row.name
            Layout.fillWidth: true
            list: row.list
        }
    }

    Group {
        FormRow {
            caption: "방송 제목"

            BottomLineTextInput {
                objectName: "bTitle"
                Layout.fillWidth: true
                prompt: "어떤 방송인가요?"
                text: layout.form.bTitle
                onTextEdited: layout.form.bTitle = text
            }
        }
        ChoiceRow {
            name: "bCategory"
            caption: "방송 분류"
            list: layout.form.bCategory
        }
        FormRow {
            Layout.topMargin: Theme.spaceS
            caption: "방송 종류"

            ButtonbarSkin {
                objectName: "bBroadCastType"
                Layout.fillWidth: true
                inline: true
                model: layout.form.typeLabels
                selectedIndex: layout.form.bBroadCastType
                onChosen: index => layout.form.bBroadCastType = index
            }
        }
        ChoiceRow {
            name: "bPaid"
            visible: layout.form.channelType === "charged"
            caption: "입장료"
            list: layout.form.bPaid
        }
        ChoiceRow {
            name: "bFan"
            visible: layout.form.channelType === "fan"
            caption: "팬 등급"
            list: layout.form.bFan
        }
        ChoiceRow {
            name: "bMultiPaid"
            visible: layout.form.channelType === "direct"
            caption: "시청 하트"
            list: layout.form.bMultiPaid
        }
    }
    Group {
        FormRow {
            caption: "성인 방송"

            PlainLabel {
                Layout.fillWidth: true
                text: "19세 이상만 입장"
                color: layout.form.bAdult ? Theme.text : Theme.textHint
            }
            MyToggleSwitchSkin {
                objectName: "bAdult"
                selected: layout.form.bAdult
                onToggleRequested: on => layout.form.bAdult = on
            }
        }
        FormRow {
            caption: "비밀번호"

            BottomLineTextInput {
                objectName: "bPwdValue"
                Layout.fillWidth: true
                prompt: "숫자 4자리 (선택)"
                restrict: "0-9"
                maxChars: BroadcastForm.PasswordLength
                displayAsPassword: true
                softKeyboardType: "number"
                text: layout.form.bPwdValue
                onTextEdited: layout.form.bPwdValue = text
            }
        }
        FormRow {
            caption: "시청 인원"

            HSliderSkin {
                objectName: "bUserMax"
                Layout.fillWidth: true
                to: layout.form.bUserMax.maximum
                stepSize: 1
                value: layout.form.bUserMax.value
                onValueRequested: value => layout.form.bUserMax.value = Math.round(value)
            }
            BottomLineTextInput {
                objectName: "userMax_ti"
                implicitWidth: Theme.controlHeight
                horizontalAlignment: TextInput.AlignHCenter
                restrict: "0-9"
                softKeyboardType: "number"
                change: true
                text: layout.form.bUserMax.text
                onReturnChange: layout.form.bUserMax.text = text
            }
            PlainLabel { text: "명" }
        }
        FormRow {
            Layout.topMargin: Theme.spaceS
            caption: "화질"

            ButtonbarSkin {
                objectName: "bQuality"
                Layout.fillWidth: true
                inline: true
                model: layout.form.qualityLabels
                selectedIndex: layout.form.bQuality
                onChosen: index => layout.form.bQuality = index
            }
        }
    }
}
