import QtQuick
import Pelora.Skin
import Pelora.Components

Item {
    id: row

    required property string action
    required property string sendMsg
    required property color chatColor
    required property string level
    required property string level_txt
    required property int bj_level
    required property int fan_level
    required property string shownName
    required property color userColor
    /// In the shrunk panel a line keeps to one row, so that none shows in part.
    property bool singleLine: false

    readonly property int lineHeight: 52
    readonly property int padding: 6

    implicitHeight: Math.max(1, message.lineCount) * lineHeight + 2 * padding

    ChatNameLayout {
        id: sender

        y: row.padding
        height: row.lineHeight
        visible: row.action === "msg"
        maximumWidth: 0.6 * row.width
        level: row.level
        level_txt: row.level_txt
        bj_level: row.bj_level
        fan_level: row.fan_level
        shownName: row.shownName
        userColor: row.userColor
    }
    PlainLabel {
        id: message

        /// The first line starts after the name; the others run under it.
        readonly property real indent: row.action === "msg" ? sender.width + Theme.spaceS : 0

        y: sender.y + sender.baselineOffset - baselineOffset
        width: row.width
        text: row.sendMsg
        color: row.chatColor
        font.pixelSize: Theme.fontLabel
        elide: row.singleLine ? Text.ElideRight : Text.ElideNone
        maximumLineCount: row.singleLine ? 1 : undefined
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
        lineHeightMode: Text.FixedHeight
        lineHeight: row.lineHeight

        onIndentChanged: forceLayout()
        onLineLaidOut: line => Object.assign(line, line.number ? {} : { x: indent, width: width - indent })
    }
}
