import QtQuick
import Pelora.Skin

/// The scrolling rows of a list. A row that leaves the view is used again for one that comes.
ListView {
    id: view

    anchors.fill: parent
    currentIndex: -1
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: Theme.flickVelocity
    flickDeceleration: Theme.flickDeceleration

    ScrollIndicator { flickable: view }
}
