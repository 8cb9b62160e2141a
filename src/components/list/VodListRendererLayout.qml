import QtQuick
import Pelora.Skin

VodCard {
    picture.width: availableWidth
    picture.height: availableHeight - lines.height - Theme.spaceS
    lines.x: leftPadding + Theme.spaceXs
    lines.y: picture.y + picture.height + Theme.spaceS
    lines.width: availableWidth - 2 * Theme.spaceXs
}
