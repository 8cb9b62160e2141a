import QtQuick
import Pelora.Skin

/// The only button of an alert: the foot of its card.
NormalButtonSkin {
    implicitHeight: Theme.barHeight
    upColor: Theme.alertButtonText
    downColor: Theme.alertButtonOver
    cornerRadius: Theme.radiusL
    corners: RoundedRect.BottomCorners
    stroke.borderWidth: 0
}
