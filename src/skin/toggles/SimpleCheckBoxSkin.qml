import QtQuick
import Pelora.Skin

/// A check box.
ToggleButton {
    id: skin

    property color checkMarkFill: Theme.toggleButton
    readonly property alias check: check
    readonly property alias highlightStroke: highlightStroke
    readonly property alias pressedEdges: pressedEdges

    component Layer: RoundedRect {
        anchors.fill: parent
        radius: Theme.radiusS
    }
    component Edge: Rectangle { color: "#14000000" }

    font.pixelSize: Theme.fontLabel

    indicator: Item {
        y: (skin.height - height) / 2
        implicitWidth: 60
        implicitHeight: 60

        Layer {
            id: outerShadow

            anchors.margins: -Theme.lineWidth
            radius: Theme.radiusS + Theme.lineWidth
            color: skin.looksDown ? Qt.alpha("white", 0) : "transparent"
            endColor: skin.looksDown ? Qt.alpha("white", 0.57) : Qt.alpha("black", 0.03)
        }
        Layer {
            id: boxFill

            color: skin.looksDown ? "#AAAAAA" : skin.looksOver ? "#BBBDBD" : Theme.surface
            endColor: skin.looksDown ? "#929496" : skin.looksOver ? "#9FA0A1" : Theme.surface
        }
        Layer {
            id: fillHighlight

            opacity: skin.looksDown ? 0 : 0.5
            color: "white"
        }
        Layer {
            id: highlightStroke

            visible: !skin.looksDown
            borderWidth: 2 * Theme.lineWidth
            borderColor: Qt.alpha("white", skin.looksOver ? 0.33 : 1)
            borderEndColor: Qt.alpha("white", skin.looksOver ? 0.0396 : 0.12)
        }
        Item {
            id: pressedEdges

            anchors.fill: parent
            anchors.margins: Theme.lineWidth
            visible: skin.looksDown

            Edge { width: parent.width; height: Theme.lineWidth }
            Edge { width: parent.width; height: Theme.lineWidth; anchors.bottom: parent.bottom }
            Edge { width: Theme.lineWidth; height: parent.height }
            Edge { width: Theme.lineWidth; height: parent.height; anchors.right: parent.right }
        }
        Layer {
            id: border

            borderWidth: 4
            borderColor: Qt.alpha(Theme.textMuted, skin.looksDown ? 0.6375 : 0.55)
            borderEndColor: Qt.alpha(Theme.textMuted, skin.looksDown ? 0.85 : 0.55)
        }
        Icon {
            id: check

            anchors.fill: parent
            visible: skin.looksSelected
            name: "check-mark"
            color: skin.checkMarkFill
        }
    }
}
