import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property AdultAuthPage page

    component DigitsInput: BoxLineTextInput {
        Layout.fillWidth: true
        restrict: "0-9"
        softKeyboardType: "number"
    }
    component StepButton: PrimaryButton { implicitWidth: 260 }

    title: "휴대폰 본인 인증"
    navigationContent: BackButton { onClicked: layout.page.goBack() }

    FormScroller {
        anchors.fill: parent

        Paragraph {
            Layout.fillWidth: true
            Layout.margins: Theme.spaceS
            Layout.bottomMargin: 0
            plainText: "성인 방송을 보거나 방송을 하려면 본인 명의의 휴대폰으로 인증해야 합니다."
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
        }
        AdultAuthStep {
            number: 1
            currentStep: layout.page.step
            caption: "본인 정보"

            BoxLineTextInput {
                objectName: "bName"
                Layout.fillWidth: true
                iconName: "person"
                prompt: "이름"
                text: layout.page.bName
                onTextEdited: layout.page.bName = text
            }
            RowLayout {
                spacing: Theme.spaceS

                DigitsInput {
                    objectName: "birthday"
                    iconName: "calendar3"
                    prompt: "생년월일 8자리"
                    maxChars: AdultAuthPage.BirthdayLength
                    text: layout.page.birthday
                    onTextEdited: layout.page.birthday = text
                }
                StepButton {
                    objectName: "btnStep1"
                    text: "다음"
                    onClicked: layout.page.checkPerson()
                }
            }
        }
        AdultAuthStep {
            number: 2
            currentStep: layout.page.step
            caption: "휴대폰 정보"

            RowLayout {
                spacing: Theme.spaceL
                opacity: enabled ? 1 : Theme.disabledOpacity

                ChoiceListLayout {
                    objectName: "vgMsp"
                    Layout.fillWidth: true
                    list: layout.page.vgMsp
                }
                ButtonbarSkin {
                    objectName: "vgSex"
                    inline: true
                    model: layout.page.sexLabels
                    selectedIndex: layout.page.sexIndex
                    onChosen: index => layout.page.sexIndex = index
                }
            }
            RowLayout {
                spacing: Theme.spaceS

                DigitsInput {
                    objectName: "bNum"
                    iconName: "phone"
                    prompt: "휴대폰 번호 ('-' 없이)"
                    maxChars: AdultAuthPage.PhoneLength
                    text: layout.page.bNum
                    onTextEdited: layout.page.bNum = text
                }
                StepButton {
                    objectName: "btnStep2"
                    text: "인증 요청"
                    onClicked: layout.page.requestCode()
                }
            }
        }
        AdultAuthStep {
            number: 3
            currentStep: layout.page.step
            caption: "인증 번호"

            RowLayout {
                spacing: Theme.spaceS

                DigitsInput {
                    objectName: "bConfirm"
                    iconName: "shield-check"
                    prompt: "문자로 받은 6자리"
                    maxChars: AdultAuthPage.CodeLength
                    text: layout.page.bConfirm
                    onTextEdited: layout.page.bConfirm = text
                }
                StepButton {
                    objectName: "btnStep3"
                    text: "인증하기"
                    onClicked: layout.page.checkCode()
                }
            }
        }
    }
}
