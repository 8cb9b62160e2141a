pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Skin

/// Buttons of equal width, one for each item, made by the factory for their position.
Row {
    id: row

    /// Texts, or records with a `label` and perhaps an `icon`.
    property var model: []
    property int selectedIndex: -1
    property Component firstButton
    property Component middleButton
    property Component lastButton
    property Component onlyButton: firstButton
    readonly property int count: model?.length ?? 0

    signal tapped(int index)

    // By count, so that a change of captions or icons keeps the buttons.
    Repeater {
        model: row.count

        Loader {
            id: place

            required property int index
            readonly property var entry: row.model?.[index] ?? ""

            width: (row.width + row.spacing) / row.count - row.spacing
            height: row.height
            sourceComponent: row.count === 1 ? row.onlyButton
                           : index === 0 ? row.firstButton
                           : index === row.count - 1 ? row.lastButton : row.middleButton
            onLoaded: (item as SkinButton).clicked.connect(() => row.tapped(place.index))

            Binding { target: place.item; property: "text"; value: place.entry.label ?? place.entry }
            Binding { target: place.item; property: "iconName"; value: place.entry.icon ?? "" }
            Binding { target: place.item; property: "selected"; value: place.index === row.selectedIndex }
        }
    }
}
