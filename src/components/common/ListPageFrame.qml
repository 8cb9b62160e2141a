import QtQuick
import Pelora.Components
import Pelora.Skin

/// The page of a tab that holds one list under a bar of choices.
PageFrame {
    id: frame

    required property ListComponent list
    readonly property alias bar: bar

    signal backClicked

    navigationContent: BackButton { onClicked: frame.backClicked() }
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
