import QtQuick
import Pelora.Skin

/// The way to the first tab, as the action content of an action bar.
BarButton {
    objectName: "actionContentBtn"
    iconName: "house-door"
}
