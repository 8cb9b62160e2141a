import QtQuick
import Pelora.Skin

/// The favourites tab of the room's strip.
ButtonBarButtonBroadcastingSkinLeft {
    pictureName: "tab_favor_icon"
}
