import QtQuick
import Pelora.Skin

/// The base of every label. It never reads its text as markup, whoever wrote it.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    color: Theme.text
    font.family: Theme.myFont
    font.pixelSize: Theme.fontBody
    font.hintingPreference: Font.PreferNoHinting
}
