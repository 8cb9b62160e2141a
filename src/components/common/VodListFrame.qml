import QtQuick
import Pelora.Components
import Pelora.Skin

/// A list of recordings that asks for its next page when the finger is lifted within a screen of its end.
ListFrame {
    id: frame

    required property VodList recordings
    readonly property alias listScroller: listScroller
    property int columns: 1
    readonly property real reach: listScroller.contentY - listScroller.originY + 2 * listScroller.height
    readonly property int cardsReached: listScroller.dragging ? 0 : columns * Math.floor(reach / listScroller.cellHeight)
    readonly property int topCard: columns * Math.floor((listScroller.contentY - listScroller.originY) / listScroller.cellHeight)

    subject: recordings
    empty.iconName: "collection-play"
    onCardsReachedChanged: recordings.scrollHandler(cardsReached)
    onTopCardChanged: recordings.topCardHandler(topCard)

    GridView {
        id: listScroller

        readonly property int placeReturns: frame.recordings.placeReturns

        objectName: "listScroller"
        anchors.fill: parent
        anchors.margins: Theme.spaceS
        displayMarginBeginning: Theme.spaceS
        displayMarginEnd: Theme.spaceS
        cellWidth: Math.floor(width / frame.columns)
        bottomMargin: frame.recordings.hasMore ? Theme.touchSize : 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: Theme.flickVelocity
        flickDeceleration: Theme.flickDeceleration
        // A card fetches its picture when it is made, so those near the view are kept.
        cacheBuffer: Math.max(0, height)
        model: frame.recordings.rows
        onPlaceReturnsChanged: positionViewAtIndex(frame.recordings.returnedTop, GridView.Beginning)

        ScrollIndicator { flickable: listScroller }
    }
    Tag {
        objectName: "listAddBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceM
        height: Theme.spaceXl
        visible: frame.recordings.hasMore && listScroller.atYEnd
        radius: height / 2
        iconName: "chevron-down"
        text: "놓으면 더 보기"
    }
}
