import QtQuick
import Pelora.Components
import Pelora.Skin

BottomLineLabel {
    required property ChoiceList list

    text: list.label || "선택하세요"
    color: list.label ? Theme.text : Theme.textHint
    iconName: "chevron-down"
    // Takes the focus from the inputs, so that the soft keyboard closes.
    focusPolicy: Qt.ClickFocus
    onClicked: list.setListClick()
}
