import QtQuick
import Pelora.Skin

/// A turning arc, for something that is under way.
Item {
    id: indicator

    property color color: Theme.accent

    implicitWidth: Theme.iconL
    implicitHeight: Theme.iconL

    Icon {
        anchors.fill: parent
        name: "spinner"
        color: indicator.color

        RotationAnimation on rotation {
            running: indicator.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
