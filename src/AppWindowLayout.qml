import QtQuick
import Pelora.App
import Pelora.Components

Window {
    id: window

    required property PeloraApplication app

    color: "black"

    // Everything is laid out on the logical screen, which is scaled to fit the window.
    Item {
        id: stage

        x: Math.round((window.width - width * scale) / 2)
        y: Math.round((window.height - height * scale) / 2)
        width: window.app.stage.size.width
        height: window.app.stage.size.height
        scale: Math.min(window.width / width, window.height / height)
        transformOrigin: Item.TopLeft
        clip: true

        ScreenLayout {
            width: stage.width
            height: stage.height
            app: window.app
        }

        OverlaysLayout {
            anchors.fill: parent
            overlays: window.app.stage.overlays
        }

        SplashImageComponent {
            anchors.fill: parent
            visible: window.app.isSplashShown
        }
    }
}
