import QtQuick
import Pelora.Skin

/// A thin mark at the right edge of a list that shows while the list moves. Declare it inside the list.
RoundedRect {
    id: indicator

    required property Flickable flickable

    parent: flickable
    x: flickable.width - width - Theme.spaceXs
    y: Math.max(0, Math.min(1, flickable.visibleArea.yPosition / (1 - flickable.visibleArea.heightRatio) || 0))
       * (flickable.height - height)
    width: Theme.spaceXs
    height: Math.max(Theme.spaceXl, flickable.visibleArea.heightRatio * flickable.height)
    visible: opacity > 0 && flickable.visibleArea.heightRatio < 1
    opacity: flickable.moving ? 0.7 : 0
    radius: width / 2
    color: Theme.textHint

    Behavior on opacity {
        NumberAnimation { duration: 2 * Theme.shortAnimation }
    }
}
