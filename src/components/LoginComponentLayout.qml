import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin

ColumnLayout {
    id: layout

    required property LoginComponent form

    spacing: 15

    BoxLineTextInput {
        objectName: "userId"
        Layout.fillWidth: true
        iconName: "person"
        prompt: "아이디"
        softKeyboardType: "email"
        text: layout.form.userId
        onTextEdited: layout.form.userId = text
    }
    BoxLineTextInput {
        objectName: "userPw"
        Layout.fillWidth: true
        iconName: "lock"
        prompt: "비밀번호"
        displayAsPassword: true
        text: layout.form.userPw
        onTextEdited: layout.form.userPw = text
    }
    PrimaryButton {
        objectName: "loginButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceS
        text: "로그인"
        onClicked: layout.form.loginClick()
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.spaceXl

        SimpleCheckBoxSkin {
            objectName: "formSaveId"
            text: layout.form.keepsDefaultLabels ? "아이디 저장" : "아이디저장"
            selected: layout.form.formSaveId
            onToggleRequested: on => layout.form.formSaveId = on
        }
        SimpleCheckBoxSkin {
            objectName: "formAutoLogin"
            text: layout.form.keepsDefaultLabels ? "자동 로그인" : "자동로그인"
            selected: layout.form.formAutoLogin
            onToggleRequested: on => layout.form.formAutoLogin = on
        }
    }
    NormalWhiteButtonSkin {
        Layout.fillWidth: true
        text: "아이디 · 비밀번호 찾기"
        onClicked: layout.form.findAccount()
    }
    Divider {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXl
        Layout.bottomMargin: Theme.spaceL
    }
    PlainLabel {
        Layout.alignment: Qt.AlignHCenter
        text: "아직 회원이 아니신가요?"
        font.bold: true
    }
    PlainLabel {
        Layout.alignment: Qt.AlignHCenter
        text: "가입하고 좋아하는 BJ의 방송을 만나 보세요."
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
    }
    NormalButtonSkin {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceM
        text: "회원가입"
        onClicked: layout.form.createAccount()
    }
}
