import QtQuick
import Pelora.Skin

/// The ground of the chat panel. Over the video, give it `color: Theme.roomOverlay`.
Rectangle {
    property string viewState: enabled ? "normal" : "disabled"
    default property alias content: contentGroup.data
    readonly property alias contentGroup: contentGroup

    color: Theme.roomSurface
    opacity: viewState === "disabled" ? Theme.disabledOpacity : 1

    Item {
        id: contentGroup

        anchors.fill: parent
    }
}
