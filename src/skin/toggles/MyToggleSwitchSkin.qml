import QtQuick
import Pelora.Skin

/// An on/off switch.
ToggleButton {
    id: skin

    readonly property alias track: track
    readonly property ToggleThumbSkin thumb: looksSelected ? onThumb : offThumb

    indicator: ToggleTrackSkin {
        id: track

        property real reach: skin.looksSelected ? implicitWidth : implicitHeight

        y: (skin.height - height) / 2
        chromeColor: skin.chromeColor

        Behavior on reach {
            NumberAnimation { duration: Theme.shortAnimation; easing.type: Easing.OutCubic }
        }

        ToggleThumbSkin {
            id: offThumb

            width: track.reach
            visible: !skin.looksSelected
            chromeColor: skin.chromeColor
        }
        ToggleThumbSkinForSelected {
            id: onThumb

            width: track.reach
            visible: skin.looksSelected
            chromeColor: skin.chromeColor
        }
    }
}
