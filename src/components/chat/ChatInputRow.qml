import QtQuick
import Pelora.Skin
import Pelora.Components

/// The chat's input with its send button.
Item {
    id: row

    required property ChattingComponent chat

    implicitHeight: Theme.touchSize

    RoundedRect {
        anchors.fill: input
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        radius: height / 2
        color: Theme.roomRaised
        borderColor: input.activeFocus ? Theme.accent : Theme.roomLine
        borderWidth: Theme.lineWidth
    }
    PlainTextInput {
        id: input

        objectName: "inputText"
        x: Theme.spaceM
        width: send.x - x
        height: row.height
        leftPadding: Theme.spaceM + Theme.spaceXs
        rightPadding: leftPadding
        color: Theme.roomText
        placeholderTextColor: Theme.roomTextMuted
        font.pixelSize: Theme.fontLabel
        prompt: "채팅을 입력하세요"
        maxChars: 200
        text: row.chat.inputText

        onTextEdited: row.chat.inputText = text
        onAccepted: row.chat.sendInput()
        // Hidden, it would keep the keyboard and go on taking what is typed.
        onVisibleChanged: focus = false
        onActiveFocusChanged: row.chat.setInputFocused(activeFocus)
    }
    ImageButtonSkin {
        id: send

        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXs
        text: "보내기"
        iconName: "send-fill"
        iconColor: input.length > 0 || input.preeditText !== "" ? Theme.accent : Theme.roomTextMuted

        onClicked: row.chat.sendInput()
    }
}
