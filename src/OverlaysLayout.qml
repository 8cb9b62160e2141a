import QtQuick
import Pelora.App
import Pelora.Skin
import Pelora.Ui

Item {
    id: layout

    required property Overlays overlays

    Repeater {
        model: layout.overlays.popups

        Scrim {
            id: popupLayer

            required property Popup popup

            focus: true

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
        onVisibleChanged: focus = visible

        AlertSkin {
            anchors.centerIn: parent
            title: layout.overlays.alertTitle
            message: layout.overlays.alertMessage
            buttons: layout.overlays.alertButtons
            onPressed: index => layout.overlays.answerAlert(index)
        }
    }
}
