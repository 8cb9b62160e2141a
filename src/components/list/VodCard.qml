import QtQuick
import Pelora.Skin

/// The parts of both VOD cards, each of which places `picture` and `lines` in its own way.
SkinButton {
    id: card

    required property int index
    required property string uPic
    required property string uTitle
    required property string uId
    required property string expDayLabel
    required property bool adult
    required property bool isPurcharse
    required property string purchase_txt
    required property string coin_txt
    required property color purchase_txt_color
    required property color bg_color
    required property color line_color
    readonly property color bgFill: looksDown ? Qt.darker(bg_color, 1.06) : bg_color
    readonly property alias picture: picture
    readonly property alias lines: lines
    /// From the edge of its cell to the card.
    property real margin: Theme.spaceS

    width: GridView.view?.cellWidth ?? 0
    height: GridView.view?.cellHeight ?? 0
    leftInset: Theme.spaceS
    rightInset: Theme.spaceS
    topInset: margin
    bottomInset: margin
    horizontalPadding: 2 * Theme.spaceS
    verticalPadding: margin + Theme.spaceS
    onPressed: broPlayBtn.visible = false

    background: RoundedRect {
        radius: Theme.radiusM + Theme.spaceXs
        color: card.bgFill
        borderColor: card.line_color
        borderWidth: Theme.lineWidth
    }

    Thumbnail {
        id: picture

        x: card.leftPadding
        y: card.topPadding
        address: card.uPic
        placeholder: ""
        adult: card.adult

        RoundedRect {
            id: broPlayBtn

            anchors.centerIn: parent
            width: Theme.iconL
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.roomPage, 0.45)

            Icon { anchors.centerIn: parent; name: "play-fill"; color: Theme.textInverse }
        }
    }
    Column {
        id: lines

        spacing: Theme.spaceXs

        PlainLabel {
            width: lines.width
            height: Theme.iconM
            text: card.uTitle
            maximumLineCount: 1
            font.pixelSize: Theme.fontLabel
            font.bold: true
        }
        PlainLabel {
            width: lines.width
            text: card.uId
            maximumLineCount: 1
            color: Theme.textMuted
            font.pixelSize: Theme.fontTiny + 2
        }
        Item {
            width: lines.width
            height: Theme.spaceXl

            PlainLabel {
                id: price

                height: parent.height
                maximumLineCount: 1
                text: card.purchase_txt
                color: card.purchase_txt_color
                font.pixelSize: Theme.fontTiny + 2
                font.bold: true
            }
            IconLabel {
                anchors.left: price.right
                anchors.right: days.left
                anchors.leftMargin: Theme.spaceS
                height: parent.height
                visible: card.isPurcharse
                iconName: "heart-fill"
                text: card.coin_txt
                color: Theme.accent
                font.bold: true
            }
            IconLabel {
                id: days

                anchors.right: parent.right
                width: Math.min(implicitWidth, lines.width / 3)
                height: parent.height
                iconName: "clock"
                text: card.expDayLabel
            }
        }
    }
}
