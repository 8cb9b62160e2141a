import QtQuick
import Pelora.Skin
import Pelora.Ui

/// The picture of a row, with a placeholder until it has come and the adult mark in its corner.
Item {
    id: thumbnail

    property alias address: picture.address
    property alias cacheName: picture.cacheName
    property real radius: Theme.radiusM
    property string placeholder: "image"
    property bool adult: false
    property bool dark: false

    RoundedRect {
        anchors.fill: parent
        visible: !picture.hasImage
        radius: thumbnail.radius
        color: thumbnail.dark ? Theme.roomRaised : Theme.surfacePressed

        Icon {
            anchors.centerIn: parent
            name: thumbnail.placeholder
            color: thumbnail.dark ? Theme.roomTextMuted : Theme.textHint
        }
    }
    WebPicture {
        id: picture

        anchors.fill: parent
        radius: thumbnail.radius
    }
    Tag {
        id: adultImg

        objectName: "adult"
        anchors.top: parent.top
        anchors.right: parent.right
        // A round picture has no corner to hold it.
        anchors.margins: thumbnail.radius < thumbnail.width / 2 ? Theme.spaceXs : 0
        width: Theme.iconM
        height: width
        visible: thumbnail.adult
        radius: height / 2
        color: Theme.danger
        text: "19"
    }
}
