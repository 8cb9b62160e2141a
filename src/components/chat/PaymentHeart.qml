import QtQuick
import Pelora.Skin

/// The heart that springs up for a payment.
Item {
    id: heart

    /// Each new number plays the entrance again; 0 sends the heart away.
    required property int beat
    property real growth: 0

    implicitWidth: 168
    implicitHeight: implicitWidth
    visible: growth > 0

    onBeatChanged: (beat > 0 ? showHeart : hideHeart).restart()

    Icon {
        objectName: "imgHeart"
        anchors.centerIn: parent
        name: "heart-fill"
        color: Theme.accent
        size: heart.height * heart.growth
    }
    NumberAnimation {
        id: showHeart

        target: heart
        property: "growth"
        from: 0.2
        to: 1
        duration: 2 * Theme.shortAnimation
        easing.type: Easing.OutBack
    }
    NumberAnimation {
        id: hideHeart

        target: heart
        property: "growth"
        to: 0
        duration: Theme.shortAnimation
    }
}
