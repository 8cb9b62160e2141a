import QtQuick
import QtQuick.Templates as T
import Pelora.Skin

/// The base of the segmented bars. It shows `selectedIndex`, and says when the user chooses another.
T.Control {
    id: bar

    /// Texts, or records with a `label`.
    property alias model: dataGroup.model
    property alias selectedIndex: dataGroup.selectedIndex
    property alias firstButton: dataGroup.firstButton
    property alias middleButton: dataGroup.middleButton
    property alias lastButton: dataGroup.lastButton
    property alias onlyButton: dataGroup.onlyButton
    readonly property alias dataGroup: dataGroup
    /// A tap on the chosen button chooses it again.
    property bool choosesAgain: false
    readonly property string viewState: enabled ? "normal" : "disabled"

    signal chosen(int index)

    implicitWidth: dataGroup.count * 2 * Theme.touchSize
    implicitHeight: Theme.touchSize

    contentItem: ButtonRow {
        id: dataGroup

        spacing: bar.spacing
        onTapped: index => (index === bar.selectedIndex && !bar.choosesAgain) || bar.chosen(index)
    }
}
