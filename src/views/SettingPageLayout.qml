pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property SettingPage page
    readonly property color label_color: "#606366"
    readonly property color label_color_small: "#898989"
    readonly property int smallFontSize: 22

    title: "앱 설정"
    navigationContent: BackButton { onClicked: layout.page.backClickHandler() }

    FormScroller {
        anchors.fill: parent

        AccountHeaderLayout {
            Layout.fillWidth: true
            header: layout.page.header
        }
        FormCard {
            horizontalPadding: Theme.spaceS
            verticalPadding: Theme.spaceXs

            Repeater {
                model: layout.page.menu

                NaviListLayout {
                    required property bool isRolledOver

                    Layout.fillWidth: true
                    titleColor: isRolledOver ? Theme.accent : layout.label_color
                    onHoveredChanged: if (hovered) layout.page.rollOver(index)
                    onClicked: layout.page.menuClick(link)
                }
            }
        }
        FormCard {
            bottomPadding: Theme.spaceM
            spacing: Theme.spaceXs

            Repeater {
                model: layout.page.switches

                RowLayout {
                    id: setting

                    required property int index
                    required property string key
                    required property string caption
                    required property string smallCaption
                    required property bool isOn

                    ColumnLayout {
                        spacing: Theme.spaceXs

                        PlainLabel {
                            Layout.fillWidth: true
                            text: setting.caption
                            color: layout.label_color
                        }
                        PlainLabel {
                            text: setting.smallCaption
                            color: layout.label_color_small
                            font.pixelSize: layout.smallFontSize
                        }
                    }
                    MyToggleSwitchSkin {
                        objectName: setting.key
                        selected: setting.isOn
                        onToggleRequested: on => layout.page.setSwitch(setting.index, on)
                    }
                }
            }
            PrimaryButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceS
                implicitHeight: Theme.touchSize
                text: layout.page.isSaved ? "저장됨" : "설정 저장"
                iconName: layout.page.isSaved ? "check-lg" : ""
                onClicked: layout.page.setSharedObj()
            }
        }
        ColumnLayout {
            spacing: Theme.spaceS

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: layout.page.logo
                size: Theme.iconS
            }
            PlainLabel {
                Layout.fillWidth: true
                text: layout.page.versionLine
                color: "#C2C2C2"
                font.pixelSize: layout.smallFontSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
