import QtQuick
import Pelora.Skin

/// The chat tab of the room's strip.
ButtonBarButtonBroadcastingSkinMiddle {
    pictureName: "tab_chat_icon"

    ButtonLayer {
        id: border

        borderColor: Qt.alpha(Theme.roomRaised, 0.5)
        borderWidth: Theme.lineWidth
    }
}
