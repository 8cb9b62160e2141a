pragma ComponentBehavior: Bound

import QtQuick
import Pelora.Skin
import Pelora.Components

/// Somebody's badge, marks and name in one line. The name elides to keep within `maximumWidth`.
Row {
    id: tag

    required property string level
    required property string level_txt
    required property int bj_level
    required property int fan_level
    required property string userId
    required property string userNick
    required property color userColor
    required property real maximumWidth
    property int fontSize: Theme.fontLabel
    readonly property int badgeSize: fontSize + Theme.spaceXs

    spacing: 12

    Icon {
        y: (tag.height - height) / 2
        name: tag.level
        size: tag.badgeSize
    }
    Icon {
        y: (tag.height - height) / 2
        visible: tag.level_txt !== ""
        name: tag.level_txt
        size: tag.fontSize
    }
    Repeater {
        model: tag.bj_level + tag.fan_level > 0 ? 1 : 0

        RankMark {
            y: (tag.height - height) / 2
            place: tag.bj_level + tag.fan_level
            kind: tag.bj_level > 0 ? RankMark.CasterRank : RankMark.FanRank
        }
    }
    PlainLabel {
        objectName: "lbNickname"
        width: Math.min(implicitWidth, tag.maximumWidth - x)
        height: tag.height
        text: tag.userId ? `${tag.userNick}(${tag.userId})` : tag.userNick
        color: tag.userColor
        font.pixelSize: tag.fontSize
        font.bold: true
    }
}
