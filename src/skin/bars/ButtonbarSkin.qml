import QtQuick
import Pelora.Skin

/// The segmented bar. By default it is a pink band that continues the action bar; `inline` suits a form.
SegmentedBar {
    id: skin

    property bool inline: false

    implicitHeight: inline ? Theme.touchSize : Theme.controlHeight
    horizontalPadding: inline ? Theme.lineWidth : Theme.spaceM
    topPadding: inline ? Theme.lineWidth : Theme.spaceXs
    bottomPadding: inline ? Theme.lineWidth : Theme.spaceS + Theme.spaceXs
    // Tucked under the action bar, so that no seam shows between them.
    topInset: inline ? 0 : -Theme.lineWidth
    // Neighbours share one border.
    spacing: -Theme.lineWidth

    firstButton: ButtonBarButtonSkinLeft { cornerRadius: Theme.radiusM }
    middleButton: ButtonBarButtonSkinMiddle { cornerRadius: Theme.radiusM }
    lastButton: ButtonBarButtonSkinRight { cornerRadius: Theme.radiusM }
    onlyButton: ButtonBarButtonSkinLeft { cornerRadius: Theme.radiusM; corners: RoundedRect.AllCorners }

    background: RoundedRect {
        radius: skin.inline ? Theme.radiusM + Theme.lineWidth : 0
        color: Theme.topMenuBar
    }
}
