import QtQuick
import Pelora.Components
import Pelora.Skin

// The page of a tab that holds one list under a bar of choices.
PageFrame {
    id: frame

    required property ListComponent list
    required property string heading
    readonly property alias bar: bar

    signal backClicked

    navigationContent: BarButton {
        objectName: "navigationContentBtn"
        iconName: "arrow-left"
        onClicked: frame.backClicked()
    }
    titleContent: BarTitle { text: frame.heading }
    actionContent: BarButton {
        objectName: "actionContentBtn"
        iconName: "arrow-clockwise"
        onClicked: frame.list.init()
    }

    ButtonbarSkin {
        id: bar

        z: 1
        width: parent.width
    }
}
