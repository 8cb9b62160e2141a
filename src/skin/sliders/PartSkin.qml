import QtQuick
import Pelora.Skin

/// The base of thumbs and tracks: two rounded rectangles, one on the other, alike in every state.
RoundedRect {
    id: part

    property color chromeColor: "white"
    readonly property alias face: face

    radius: height / 2
    tint: chromeColor

    RoundedRect {
        id: face

        anchors.fill: parent
        radius: part.radius
        tint: part.chromeColor
    }
}
