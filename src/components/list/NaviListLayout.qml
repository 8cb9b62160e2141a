import QtQuick
import QtQuick.Layouts
import Pelora.Skin

SkinButton {
    id: row

    required property int index
    required property string link
    required property string img
    required property string title
    required property string arrowImg
    required property bool bg
    property color titleColor: Theme.text
    property alias separatorColor: separator.color
    property alias separatorWeight: separator.height

    objectName: link
    implicitHeight: Theme.touchSize
    horizontalPadding: Theme.spaceM

    background: RoundedRect {
        visible: row.bg || row.looksDown
        radius: Theme.radiusM
        color: Theme.accentSoft
    }
    contentItem: RowLayout {
        spacing: Theme.spaceM

        Icon {
            name: row.img
            color: Theme.accent
        }
        PlainLabel {
            Layout.fillWidth: true
            text: row.title
            color: row.titleColor
        }
        Icon {
            name: row.arrowImg
            color: row.bg ? Theme.accent : Theme.textHint
            size: Theme.iconS
        }
    }

    Divider {
        id: separator

        width: row.width
        visible: row.index > 0
    }
}
