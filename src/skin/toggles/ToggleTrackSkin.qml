import QtQuick
import Pelora.Skin

/// The groove of a switch.
HSliderTrackSkin {
    implicitWidth: 150
    implicitHeight: 88
}
