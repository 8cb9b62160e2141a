import QtQuick
import Pelora.Skin

/// The room's tab strip: chat, live list, favourites. The pictures go with the positions.
SegmentedBar {
    firstButton: ButtonBarButtonBroadcastingSkinLeft {}
    middleButton: ButtonBarButtonBroadcastingSkinMiddle {}
    lastButton: ButtonBarButtonBroadcastingSkinRight {}
    background: Rectangle { color: Theme.roomPage }
}
