import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pelora.Skin

/// A white card of a `FormScroller`, with its children in a column.
T.Control {
    id: card

    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: Theme.spaceL
    verticalPadding: Theme.spaceS

    background: RoundedRect {
        radius: Theme.radiusL
        color: Theme.surface
    }
    contentItem: ColumnLayout {
        id: column

        spacing: card.spacing
    }
}
