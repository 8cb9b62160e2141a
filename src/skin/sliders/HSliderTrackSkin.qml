import QtQuick
import Pelora.Skin

/// The groove of a slider.
PartSkin {
    implicitHeight: 12
    color: Theme.outline
    face.color: "#40FFFFFF"
}
