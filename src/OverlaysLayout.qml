pragma ComponentBehavior: Bound

import QtQuick
import Pelora.App
import Pelora.Skin
import Pelora.Ui

Item {
    id: layout

    required property Overlays overlays

    // The frontmost layer has the keyboard; when it goes, the one below takes it back, with the input
    // that had it there.
    Repeater {
        model: layout.overlays.popups

        FocusScope {
            id: popupLayer

            required property Popup popup
            required property int index

            anchors.fill: parent
            focus: index === layout.overlays.popups.count - 1 && !layout.overlays.hasAlert

            Scrim {}
            LayoutHost {
                x: popupLayer.popup.geometry.x
                y: popupLayer.popup.geometry.y
                width: popupLayer.popup.geometry.width
                height: popupLayer.popup.geometry.height
                folder: "qrc:/qml/Pelora/Components/"
                subjectProperty: "popup"
                subject: popupLayer.popup
                onImplicitHeightChanged: popupLayer.popup.contentHeight = implicitHeight
            }
        }
    }

    Scrim {
        visible: layout.overlays.spinnerMessage !== ""

        SpinnerSkin {
            anchors.centerIn: parent
            message: layout.overlays.spinnerMessage
        }
    }

    Scrim {
        visible: layout.overlays.hasAlert
        focus: visible

        AlertSkin {
            anchors.centerIn: parent
            title: layout.overlays.alertTitle
            message: layout.overlays.alertMessage
            buttons: layout.overlays.alertButtons
            onPressed: index => layout.overlays.answerAlert(index)
        }
    }
}
