import QtQuick
import Pelora.Skin

/// The way back, as the navigation content of an action bar.
BarButton {
    objectName: "navigationContentBtn"
    iconName: "arrow-left"
}
