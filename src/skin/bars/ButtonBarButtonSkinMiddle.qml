import QtQuick
import Pelora.Skin

/// A segment of the segmented bar: the theme colour at rest, white under the finger and when selected.
LabelButton {
    id: skin

    readonly property bool isWhite: looksSelected || looksOver || looksDown
    readonly property alias highlightStroke: highlightStroke
    readonly property alias hldownstroke1: hldownstroke1
    readonly property alias hldownstroke2: hldownstroke2
    readonly property var permanentRectangles: [shadow, fill, lowlight, highlight, border]

    implicitHeight: Theme.touchSize
    horizontalPadding: Theme.spaceS
    cornerRadius: 2
    corners: RoundedRect.NoCorners
    font.pixelSize: Theme.fontLabel
    font.bold: looksSelected
    labelColor: isWhite ? Theme.topMenuBarButton : Theme.textInverse
    fill.color: isWhite ? Theme.surface : Theme.topMenuBarButton
    // Dimmed as one picture, so that the shadow does not show through the fill.
    layer.enabled: looksDisabled

    // The drawing is flat: light and shade only touch the rim.
    component Rim: ButtonLayer { borderWidth: Theme.lineWidth }

    ButtonLayer {
        id: shadow

        z: -2
        color: Theme.topMenuBar
    }
    Rim { id: lowlight; borderEndColor: "#14000000" }
    Rim { id: highlight; borderColor: "#14FFFFFF"; borderEndColor: "#00FFFFFF" }
    Rim { id: highlightStroke; visible: !skin.looksDown; borderColor: "#1FFFFFFF" }
    Rim {
        id: hldownstroke1

        visible: skin.looksDown || skin.looksSelected
        borderColor: Theme.surface
    }
    Rim {
        id: hldownstroke2

        visible: hldownstroke1.visible
        borderWidth: (skin.looksDown ? 3 : 1) * Theme.lineWidth
        borderColor: Theme.accentSoft
    }
    Rim { id: border; borderColor: Theme.topMenuBarLine }
}
