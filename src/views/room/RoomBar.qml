import QtQuick
import Pelora.Skin
import Pelora.Views

/// The ground of the room's bars. In landscape the picture shows through.
RoomRegion {
    id: bar

    required property BroadcastingViewPage page

    Rectangle {
        anchors.fill: parent
        color: bar.page.screen.isLandscape ? Theme.roomOverlay : Theme.roomPage
    }
}
