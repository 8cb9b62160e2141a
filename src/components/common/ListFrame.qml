import QtQuick
import Pelora.Components
import Pelora.Skin

/// The ground of a list, with its empty state behind the rows and its busy indicator over them.
Rectangle {
    id: frame

    required property ListComponent subject
    /// For the broadcast room.
    property bool dark: false
    readonly property alias empty: empty

    color: dark ? Theme.roomSurface : Theme.surface
    clip: true

    // Nothing that lies behind the list gets a touch or the wheel.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    EmptyState {
        id: empty

        anchors.fill: parent
        visible: frame.subject.hasNoResult
        dark: frame.dark
    }
    RoundedRect {
        objectName: "busyIndicatorView"
        anchors.centerIn: parent
        z: 1
        width: 2 * Theme.iconL
        height: width
        visible: frame.subject.isBusy
        radius: Theme.radiusL
        color: Theme.roomRaised

        BusyIndicator { objectName: "listBusyIndicatorOver"; anchors.centerIn: parent }
    }
}
