import QtQuick
import Pelora.Components

/// A list of live channels that asks for more as it is scrolled.
ListFrame {
    id: frame

    required property LiveList channels
    property alias delegate: listLive.delegate
    readonly property int rowHeight: 250
    // Not `atYEnd`: that learns of new rows a frame late, and a turning wheel keeps just short of it.
    readonly property int rowsReached: Math.round((listLive.contentY - listLive.originY + height) / rowHeight)
    readonly property int topRow: Math.floor((listLive.contentY - listLive.originY) / rowHeight)

    subject: channels
    empty.iconName: "tv"
    onRowsReachedChanged: channels.scrollHandler(rowsReached)
    onTopRowChanged: channels.topRowHandler(topRow)

    RowListView {
        id: listLive

        readonly property int placeReturns: frame.channels.placeReturns

        objectName: "listLive"
        model: frame.channels.rows
        snapMode: frame.channels.scrollsPageWise ? ListView.SnapToItem : ListView.NoSnap
        onMovementStarted: frame.channels.touchHandler()
        onDragStarted: frame.channels.touchHandler()
        onPlaceReturnsChanged: positionViewAtIndex(frame.channels.returnedTop, ListView.Beginning)
    }
}
