import QtQuick
import Pelora.Skin

/// The slider of the forms.
SliderSkin {
    track: HSliderTrackSkin {}
    thumb: HSliderThumbSkin {}
}
