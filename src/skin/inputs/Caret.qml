import QtQuick
import Pelora.Skin

/// The text cursor. The stock one is one unit wide, and vanishes on the scaled stage.
RoundedRect {
    width: 4
    color: Theme.accent
}
