import QtQuick
import Pelora.Skin

/// A page: the action bar, and below it the area that its children go into.
Rectangle {
    property alias title: actionBar.title
    property alias navigationContent: actionBar.navigationContent
    property alias titleContent: actionBar.titleContent
    property alias actionContent: actionBar.actionContent
    default property alias content: contentGroup.data

    color: Theme.page

    Item {
        id: contentGroup

        anchors.fill: parent
        anchors.topMargin: actionBar.height
    }
    ActionBarSkinForMain {
        id: actionBar

        width: parent.width
    }
}
