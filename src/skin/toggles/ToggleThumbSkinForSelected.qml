import QtQuick
import Pelora.Skin

/// The knob of a switch that is on.
ToggleThumbSkin {
    color: Theme.toggleButton
    mark.name: "switch_icon_o"
}
