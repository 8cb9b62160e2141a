import QtQuick
import QtQuick.Templates as T
import Pelora.Skin

/// The card of a modal pop-up. With a single child it takes its size from that child's implicit size.
Item {
    id: skin

    property bool isOpen: true
    property alias padding: chrome.padding
    default property alias content: chrome.contentData
    property string viewState: isOpen ? (enabled ? "normal" : "disabled") : (enabled ? "closed" : "disabledAndClosed")
    readonly property bool closedGroup: viewState === "closed" || viewState === "disabledAndClosed"
    readonly property alias chrome: chrome
    readonly property alias background: background
    readonly property Item contentGroup: chrome.contentItem

    implicitWidth: chrome.contentWidth + 2 * padding
    implicitHeight: chrome.contentHeight + 2 * padding
    opacity: viewState === "disabled" ? Theme.disabledOpacity : 1

    T.Pane {
        id: chrome

        anchors.fill: parent
        visible: !skin.closedGroup
        padding: Theme.spaceL

        background: RoundedRect {
            id: background

            radius: Theme.radiusL
            color: Theme.surface
        }
    }
}
