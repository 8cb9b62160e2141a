import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

/// The players' pictures under the watermark. A tap on them hides or shows the top bar.
RoomRegion {
    id: area

    required property BroadcastingViewPage page
    readonly property size field: page.screen.geometry.watermarkField

    MouseArea {
        objectName: "background"
        anchors.fill: parent
        onClicked: area.page.screen.clickBackgroundHandler()
    }
    VideoContainerLayout {
        anchors.fill: parent
        visible: !area.page.screen.isBlinded
        container: area.page.videoContainer
    }
    PlainLabel {
        objectName: "watermark"
        x: area.page.watermark.place.x * (area.field.width - width)
        y: area.page.watermark.place.y * (area.field.height - height)
        width: Math.min(implicitWidth, area.field.width)
        visible: !area.page.role.isCaster
        text: area.page.watermark.text
        color: Qt.alpha(Theme.textInverse, 0.35)
        font.pixelSize: Theme.fontCaption
    }
}
