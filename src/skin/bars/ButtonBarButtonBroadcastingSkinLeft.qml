import QtQuick
import Pelora.Skin

/// The chat tab of the room's strip.
ButtonBarButtonBroadcastingSkinMiddle {
    id: skin

    readonly property color borderStroke: Qt.alpha(Theme.roomRaised, 0.5)

    pictureName: "tab_chat_icon"

    ButtonLayer {
        id: border

        borderColor: skin.borderStroke
        borderWidth: Theme.lineWidth
    }
}
