import QtQuick
import Pelora.Skin

LiveListRendererLayout {
    id: row

    dark: true
    listUpImg.visible: false

    Rectangle {
        objectName: "backgroundImg"
        anchors.fill: parent
        z: -1
        visible: row.listUp
        color: Qt.alpha(Theme.accent, 0.14)
    }
}
