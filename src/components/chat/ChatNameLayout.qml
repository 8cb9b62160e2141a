import QtQuick
import Pelora.Skin
import Pelora.Components

/// Somebody's badge, marks and name in one line. The name elides to keep within `maximumWidth`.
Item {
    id: tag

    required property string level
    required property string level_txt
    required property int bj_level
    required property int fan_level
    required property string shownName
    required property color userColor
    required property real maximumWidth
    property int fontSize: Theme.fontLabel
    property int spacing: 12
    readonly property int place: bj_level + fan_level

    // Not a `Row`: a reused chat line must know this width at once, and not only at the next frame.
    implicitWidth: lbNickname.x + lbNickname.width
    baselineOffset: lbNickname.baselineOffset

    Icon {
        id: badge

        y: (tag.height - height) / 2
        width: size
        name: tag.level
        size: tag.fontSize + Theme.spaceXs
    }
    Icon {
        id: textMark

        x: badge.width + tag.spacing
        y: (tag.height - height) / 2
        name: tag.level_txt
        size: tag.fontSize
    }
    RankMark {
        id: rankMark

        x: textMark.x + (tag.level_txt ? textMark.width + tag.spacing : 0)
        y: (tag.height - height) / 2
        place: tag.place
        kind: tag.bj_level > 0 ? RankMark.CasterRank : RankMark.FanRank
    }
    PlainLabel {
        id: lbNickname

        x: rankMark.x + (tag.place > 0 ? rankMark.width + tag.spacing : 0)
        width: Math.min(implicitWidth, tag.maximumWidth - x)
        height: tag.height
        text: tag.shownName
        color: tag.userColor
        font.pixelSize: tag.fontSize
        font.bold: true
    }
}
