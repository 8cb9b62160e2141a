import QtQuick
import QtQuick.Layouts
import Pelora.Skin

/// The last line of a pop-up: its action, perhaps a second one, and "취소".
RowLayout {
    id: buttons

    property alias action: actionButton.text
    property alias secondAction: secondButton.text
    property bool hasCancel: true

    signal actionClicked
    signal secondActionClicked
    signal cancelClicked

    Layout.fillHeight: false
    spacing: Theme.spaceS

    PrimaryButton {
        id: actionButton

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: Theme.spaceS
        onClicked: buttons.actionClicked()
    }
    NormalButtonSkin {
        id: secondButton

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: Theme.spaceS
        visible: text !== ""
        onClicked: buttons.secondActionClicked()
    }
    NormalWhiteButtonSkin {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: buttons.hasCancel
        text: "취소"
        onClicked: buttons.cancelClicked()
    }
}
