import QtQuick

/// A part of the room, in the place that the room's geometry gives it.
Item {
    required property rect place

    x: place.x
    y: place.y
    width: place.width
    height: place.height
}
