import QtQuick
import Pelora.Components
import Pelora.Media

// Each surface takes its place from its video, so this item's own size does not matter.
Item {
    id: layout

    required property VideoContainer container

    Repeater {
        model: layout.container.videos

        VideoSurface {
            required video
        }
    }
}
