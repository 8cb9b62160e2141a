import QtQuick
import Pelora.Skin

/// The seek bar of the room.
SliderSkin {
    track: HSliderTrackPlayerSkin {}
    thumb: HSliderThumbPlayerSkin {}
}
