import QtQuick
import Pelora.Skin

/// The bar of the app's tabs. It shows `selectedIndex` and only asks for another.
Rectangle {
    id: skin

    /// Records with a `label` and an `icon`.
    property alias model: dataGroup.model
    property alias selectedIndex: dataGroup.selectedIndex
    property alias firstButton: dataGroup.firstButton
    property alias middleButton: dataGroup.middleButton
    property alias lastButton: dataGroup.lastButton
    property color chromeColor: Theme.surface
    property real backgroundAlpha: 1

    signal tabRequested(int index)

    component Band: GradientStop {
        required property color base
        /// Added to each channel, of 255.
        property int brightness: 0

        color: Qt.rgba(base.r + brightness / 255, base.g + brightness / 255, base.b + brightness / 255, base.a)
    }

    readonly property color bandColor: Qt.alpha(chromeColor, backgroundAlpha)
    readonly property real bandEdge: 125 / 255

    // As high as its buttons, which keep their own height.
    implicitHeight: Theme.tabHeight
    // Two stops at one position would replace each other, so the upper band ends a hair above the edge.
    gradient: Gradient {
        Band { position: 0; base: skin.bandColor; brightness: 15 }
        Band { position: skin.bandEdge - 0.0001; base: skin.bandColor; brightness: 10 }
        Band { position: skin.bandEdge; base: skin.bandColor }
        Band { position: 1; base: skin.bandColor }
    }

    Component {
        id: tab

        TabbedViewNavigatorTabBarTabSkin {}
    }

    Divider { width: parent.width }

    ButtonRow {
        id: dataGroup

        anchors.fill: parent
        firstButton: tab
        middleButton: tab
        lastButton: tab
        onTapped: index => skin.tabRequested(index)
    }
}
