import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property BroadcastSettingPage page

    title: "방송 하기"
    navigationContent: BackButton { onClicked: layout.page.backClickHandler() }

    BroadcastFormLayout {
        anchors.top: parent.top
        anchors.bottom: btnStart.top
        width: parent.width
        form: layout.page.form
    }
    PrimaryButton {
        id: btnStart

        objectName: "btnStart"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceM
        text: "방송 시작"
        iconName: "broadcast"
        onClicked: layout.page.broadCastStart()
    }
}
