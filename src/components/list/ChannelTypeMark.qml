import QtQuick
import Pelora.Skin

/// Says what it takes to enter a channel. An open one has no mark.
Tag {
    /// "lock", "fan", "charged", "direct" or none.
    property string type
    readonly property var look: ({
        lock: ["비밀", "lock-fill", Theme.textMuted],
        fan: ["팬", "star-fill", Theme.violet],
        charged: ["유료", "heart-fill", Theme.warning],
        direct: ["1:1", "person-fill", Theme.success]
    })[type] ?? ["", "", Theme.accent]

    visible: type !== ""
    text: look[0]
    iconName: look[1]
    color: look[2]
}
