import QtQuick
import Pelora.Components
import Pelora.Skin
import Pelora.Views

/// A recording's controls, and in portrait the uploader's other recordings.
Item {
    id: area

    required property BroadcastingViewPage page
    readonly property RecordingPlayback recording: page.recording

    RoomRegion {
        place: area.page.screen.geometry.vodListArea
        visible: !area.page.screen.isLandscape

        VodCastListComponentLayout {
            anchors.fill: parent
            list: area.recording.vodCastListComponent
        }
    }

    RoomBar {
        page: area.page
        place: area.page.screen.geometry.progressGroup
        visible: area.page.screen.showsBottomBar

        BarButton {
            id: playBtn

            objectName: "playBtn"
            x: Theme.spaceXs
            text: area.recording.isPaused ? "재생" : "일시정지"
            iconName: area.recording.isPaused ? "play-fill" : "pause-fill"
            iconSize: Theme.fontDisplay
            onClicked: area.recording.togglePause()
        }
        HSliderPlayerSkin {
            objectName: "playerSeek"
            anchors.left: playBtn.right
            anchors.right: playTime.left
            anchors.rightMargin: Theme.spaceS
            to: area.recording.seekScale
            value: area.recording.vodProgressValue
            onChangeStarted: area.recording.seekStart()
            onChangeEnded: value => area.recording.seekEnd(value)
        }
        PlainLabel {
            id: playTime

            objectName: "playTime"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            height: parent.height
            text: area.recording.playTime
            color: Theme.roomText
            font.pixelSize: Theme.fontCaption
        }
    }
}
