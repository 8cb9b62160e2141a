import QtQuick
import Pelora.Skin

/// The list tab of the room's strip. It sinks to the colour of the panel below when it is selected; only its
/// gradient and its opacity go with the state.
LabelButton {
    id: skin

    readonly property bool isSunk: looksSelected || looksOver || looksDown
    readonly property Icon iconElement: iconDisplay

    implicitHeight: Theme.touchSize
    cornerRadius: 0
    pictureName: "tab_list_icon"
    iconColor: Theme.roomText
    font.pixelSize: Theme.fontLabel
    labelColor: Theme.roomText
    fill.color: isSunk ? "#202124" : "#34363C"
    fill.endColor: isSunk ? "#242528" : Theme.roomRaised
}
