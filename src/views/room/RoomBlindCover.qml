import QtQuick
import Pelora.Skin
import Pelora.Views

/// Hides the picture while an administrator has blinded the room.
RoomRegion {
    Rectangle {
        anchors.fill: parent
        color: Theme.roomSurface
    }
    EmptyState {
        anchors.fill: parent
        dark: true
        iconName: "eye-slash-fill"
        text: "관리자가 화면을 가린 방송입니다."
        hint: "블라인드가 해제되면 화면과 채팅이 다시 나타납니다."
    }
}
