import QtQuick
import Pelora.Skin

/// A hairline. Give it a width, or a height for an upright one.
RoundedRect {
    implicitWidth: Theme.lineWidth
    implicitHeight: Theme.lineWidth
    color: Theme.line
}
