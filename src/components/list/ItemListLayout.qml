import QtQuick
import QtQuick.Layouts
import Pelora.Skin

SkinButton {
    id: row

    required property string title
    required property string title_sub1
    required property string title_sub2
    required property string itemlImg
    required property bool used
    required property bool isMissing
    required property bool item_on
    readonly property bool item_off: !item_on

    padding: Theme.spaceL

    background: RoundedRect {
        radius: Theme.radiusL
        color: Theme.surface

        RoundedRect {
            id: bgFill

            anchors.fill: parent
            opacity: row.looksUp && !row.selected ? 0 : 1
            radius: Theme.radiusL
            color: Theme.accentSoft
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spaceM

        RoundedRect {
            implicitWidth: Theme.controlHeight
            implicitHeight: implicitWidth
            radius: Theme.radiusL
            color: row.used ? Theme.accent : Theme.surfacePressed

            Icon {
                anchors.centerIn: parent
                name: row.itemlImg
                color: row.used ? Theme.textInverse : Theme.textHint
                size: Theme.fontDisplay
            }
        }
        ColumnLayout {
            spacing: Theme.spaceS

            RowLayout {
                PlainLabel {
                    Layout.fillWidth: true
                    text: row.title
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                }
                Tag {
                    objectName: "item_onoff"
                    text: row.item_off ? "사용중" : "구매하기"
                    color: row.item_off ? Theme.textHint : Theme.accent
                }
            }
            PlainLabel {
                Layout.fillWidth: true
                text: row.title_sub1
                color: row.isMissing ? "#787878" : Theme.accent
            }
            PlainLabel {
                Layout.fillWidth: true
                text: row.title_sub2
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
