import QtQuick

/// Lies over its parent and knows whether a finger is down on it, without taking the touch from anything.
Item {
    readonly property alias isTouched: point.active

    anchors.fill: parent

    PointHandler { id: point }
}
