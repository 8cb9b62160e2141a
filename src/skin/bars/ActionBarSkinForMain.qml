import QtQuick
import Pelora.Skin

/// The bar at the top of a page: navigation at the left, actions at the right, the title between them.
Rectangle {
    id: skin

    property string title
    property alias navigationContent: navigationGroup.data
    /// Takes the place of `title`, in a group that fills the room between the other two.
    property alias titleContent: titleGroup.data
    property alias actionContent: actionGroup.data

    readonly property bool hasNavigation: navigationGroup.children.length > 0
    readonly property bool hasAction: actionGroup.children.length > 0
    readonly property string viewState: (titleGroup.children.length > 0 ? "titleContent" : "title")
                                        + (hasAction && hasNavigation ? "WithActionAndNavigation"
                                           : hasAction ? "WithAction" : hasNavigation ? "WithNavigation" : "")
    readonly property alias titleDisplay: titleDisplay
    readonly property alias subBackground: subBackground

    implicitHeight: Theme.barHeight
    color: Theme.mainTitleBar

    Rectangle {
        id: subBackground

        anchors.fill: titleGroup
        visible: skin.viewState === "titleContentWithActionAndNavigation"
        color: Theme.subTitleBar
    }
    Row {
        id: navigationGroup

        x: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: titleGroup

        anchors.left: navigationGroup.right
        anchors.right: actionGroup.left
        anchors.leftMargin: navigationGroup.width > 0 ? Theme.spaceS : Theme.spaceM
        anchors.rightMargin: Theme.spaceS
        height: parent.height
    }
    Row {
        id: actionGroup

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
    }
    BarTitle {
        id: titleDisplay

        anchors.fill: titleGroup
        visible: !skin.viewState.startsWith("titleContent")
        text: skin.title
    }
}
