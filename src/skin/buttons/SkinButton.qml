import QtQuick
import QtQuick.Templates as T
import Pelora.Skin

/// The base of every button: it works out the view state, and skins draw from that alone.
T.AbstractButton {
    /// Follows the model; a tap never changes it.
    property bool selected: false
    property string iconName
    property color chromeColor: "white"
    property string viewState: (!enabled ? "disabled" : down ? "down" : hovered ? "over" : "up")
                               + (selected ? "AndSelected" : "")

    readonly property bool looksUp: viewState.startsWith("up")
    readonly property bool looksOver: viewState.startsWith("over")
    readonly property bool looksDown: viewState.startsWith("down")
    readonly property bool looksDisabled: viewState.startsWith("disabled")
    readonly property bool looksSelected: viewState.endsWith("AndSelected")
    readonly property int minimumSize: 21

    implicitWidth: Math.max(minimumSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minimumSize, implicitContentHeight + topPadding + bottomPadding)
    opacity: looksDisabled ? Theme.disabledOpacity : 1
    hoverEnabled: true
    // As on a phone, a tap leaves the keyboard with the input that has it.
    focusPolicy: Qt.NoFocus
    font.family: Theme.myFont
    font.pixelSize: Theme.fontBody
    font.hintingPreference: Font.PreferNoHinting
}
