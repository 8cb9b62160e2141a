import QtQuick
import Pelora.App
import Pelora.Skin
import Pelora.Ui

// The page that shows, between the status bar and the tab bar.
Item {
    id: screen

    required property PeloraApplication app
    readonly property Page page: app.navigator.activePage
    readonly property bool isImmersive: page !== null && page.frame === Page.Immersive
    // How much of a slide is still to go, from 1 to 0.
    property real slide: 0

    // Under a pop-up or an alert it lends the keyboard out, and gets it back with the input that had it.
    FocusScope {
        x: -snapshot.direction.x * screen.slide * width
        y: -snapshot.direction.y * screen.slide * height
        width: screen.width
        height: screen.height
        enabled: !snapshot.hasImage
        focus: screen.app.stage.overlays.popups.count === 0 && !screen.app.stage.overlays.hasAlert

        Rectangle {
            id: statusBar

            width: parent.width
            height: screen.app.stage.statusBarHeight
            color: screen.isImmersive ? "black" : Theme.accent
        }

        LayoutHost {
            anchors.top: statusBar.bottom
            anchors.bottom: tabBar.visible ? tabBar.top : parent.bottom
            width: parent.width
            folder: "qrc:/qml/Pelora/Views/"
            subjectProperty: "page"
            subject: screen.page
        }

        TabbedViewNavigatorTabBarSkin {
            id: tabBar

            anchors.bottom: parent.bottom
            width: parent.width
            visible: screen.page === null || screen.page.frame === Page.WithTabBar
            model: screen.app.tabButtons
            selectedIndex: screen.app.navigator.selectedIndex
            onTabRequested: index => screen.app.navigator.requestTab(index)
        }
    }

    SlideSnapshot {
        id: snapshot

        x: direction.x * (1 - screen.slide) * width
        y: direction.y * (1 - screen.slide) * height
        width: screen.width
        height: screen.height
        navigator: screen.app.navigator
        onTaken: slideAnimation.restart()
    }

    NumberAnimation {
        id: slideAnimation

        target: screen
        property: "slide"
        from: 1
        to: 0
        duration: 220
        easing.type: Easing.OutCubic
        onFinished: snapshot.clear()
    }
}
