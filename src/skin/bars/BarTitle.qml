import QtQuick
import Pelora.Skin

/// A page's name in its action bar.
PlainLabel {
    anchors.fill: parent
    color: Theme.textInverse
    font.family: Theme.myFont2
    font.pixelSize: Theme.fontTitle
    font.bold: true
}
