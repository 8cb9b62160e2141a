import QtQuick
import QtQuick.Layouts
import Pelora.Skin

/// The body of a page: its children in a column, which scrolls when the screen is too short for it.
Flickable {
    id: scroller

    property int margin: Theme.spaceM
    default property alias content: column.data

    contentHeight: column.height + 2 * margin
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    flickableData: [
        ColumnLayout {
            id: column

            x: scroller.margin
            y: scroller.margin
            width: scroller.width - 2 * scroller.margin
            spacing: Theme.spaceM
        },
        ScrollIndicator { flickable: scroller }
    ]
}
