import QtQuick
import Pelora.Skin

/// The groove of the seek bar, for a dark ground.
HSliderTrackSkin {
    implicitHeight: 9
    color: Qt.alpha(Theme.roomLine, 0.8)
}
