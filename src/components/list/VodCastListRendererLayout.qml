import QtQuick
import Pelora.Skin

VodCard {
    margin: Theme.spaceXs
    picture.width: picture.height * 4 / 3
    picture.height: availableHeight
    lines.x: picture.x + picture.width + Theme.spaceM
    lines.y: (height - lines.height) / 2
    lines.width: width - lines.x - rightPadding - Theme.spaceS
}
