import QtQuick
import Pelora.Skin

/// The knob of the seek bar.
HSliderThumbSkin {
    implicitWidth: 56
    face.color: Theme.surface
    color: Qt.alpha(Theme.surface, 0.25)
}
