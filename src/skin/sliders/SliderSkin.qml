import QtQuick
import QtQuick.Templates as T
import Pelora.Skin

/// The base of the sliders. It shows `value`, or the finger's place while held, and only asks for a value.
Item {
    id: skin

    property real value: 0
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property color chromeColor: "white"
    property string viewState: enabled ? "normal" : "disabled"
    required property PartSkin track
    required property PartSkin thumb
    readonly property alias pressed: slider.pressed

    signal changeStarted
    signal valueRequested(real value)
    signal changeEnded(real value)

    implicitWidth: 480
    implicitHeight: Theme.touchSize
    opacity: viewState === "disabled" ? Theme.disabledOpacity : 1

    Binding { target: skin.track; property: "width"; value: groove.width }
    Binding { target: skin.track; property: "chromeColor"; value: skin.chromeColor }
    Binding { target: skin.thumb; property: "chromeColor"; value: skin.chromeColor }

    T.Slider {
        id: slider

        anchors.fill: parent
        snapMode: T.Slider.SnapAlways
        focusPolicy: Qt.NoFocus
        onMoved: skin.valueRequested(value)
        onPressedChanged: pressed ? skin.changeStarted() : skin.changeEnded(value)

        // Delayed, so that changeEnded still tells where the finger was.
        Binding on value {
            when: !slider.pressed
            value: Math.max(slider.from, Math.min(slider.to, skin.value))
            restoreMode: Binding.RestoreNone
            delayed: true
        }

        background: Item {
            Item {
                id: groove

                anchors.centerIn: parent
                width: parent.width - knob.width / 2
                height: skin.track.height
                children: [skin.track]
            }
            RoundedRect {
                x: groove.x
                y: groove.y
                width: knob.x + knob.width / 2 - x
                height: groove.height
                radius: height / 2
                color: Theme.sliderValue
            }
        }
        handle: Item {
            id: knob

            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: skin.thumb.width
            height: skin.thumb.height
            children: [skin.thumb]
        }
    }
}
