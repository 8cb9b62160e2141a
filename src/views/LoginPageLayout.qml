import QtQuick
import QtQuick.Layouts
import Pelora.Components
import Pelora.Skin
import Pelora.Views

PageFrame {
    id: layout

    required property LoginPage page

    color: Theme.surface
    navigationContent: BackButton { onClicked: layout.page.goBack() }
    titleContent: BarTitle { text: "로그인" }
    actionContent: HomeButton { onClicked: layout.page.goHome() }

    FormScroller {
        anchors.fill: parent
        margin: Theme.spaceXl

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceXl
            Layout.bottomMargin: Theme.spaceXl
            name: "logo"
            size: Theme.iconL
        }
        LoginComponentLayout { form: layout.page.bundle_contents }
    }
}
