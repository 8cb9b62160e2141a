Rectangle {
    id: sheet

    readonly property var pushStates: ["up", "over", "down", "disabled"]
    readonly property var toggleStates: pushStates.concat(pushStates.map(state => state + "AndSelected"))

    // One skin in each of its states, every specimen named "<skin>/<state>".
    component Specimens: Row {
        id: row

        property string skin
        property var viewStates: ["up", "over", "down", "disabled"]
        property var settings: ({ text: "확인", width: 260 })
        property color ground: "transparent"

        PlainLabel { width: 680; height: 170; text: row.skin; font.pixelSize: Theme.fontTiny }
        Repeater {
            model: row.viewStates

            Rectangle {
                id: cell

                required property string modelData

                width: (row.settings.width ?? 260) + 40
                height: Math.max(170, loader.height + 40)
                color: row.ground

                PlainLabel { x: 20; text: cell.modelData; font.pixelSize: 22; color: Theme.textHint }
                Loader {
                    id: loader

                    x: 20
                    y: 36
                    Component.onCompleted: setSource(`qrc:/qml/Pelora/Skin/${row.skin}.qml`, Object.assign(
                        { objectName: `${row.skin}/${cell.modelData}`, viewState: cell.modelData }, row.settings))
                }
            }
        }
    }
    component Stack: Column { spacing: Theme.spaceM; width: 1080 }

    width: 4300
    height: 4600
    color: Theme.page

    Column {
        x: 40
        y: 40

        Repeater {
            model: ["NormalButtonSkin", "AlertButtonSkin", "AlertButtonSkinLeft", "AlertButtonSkinCenter",
                    "AlertButtonSkinRight", "NormalWhiteButtonSkin", "PrimaryButton"]
            Specimens { required property string modelData; skin: modelData }
        }
        Specimens { skin: "NormalAlphaButtonSkin"; ground: Theme.outline }
        Specimens {
            skin: "BroadcastingViewBottomButtonSkin"
            settings: ({ text: "하트", iconName: "heart-fill", width: 260 })
            ground: Theme.roomPage
        }
        Specimens { skin: "ImageButtonSkin"; settings: ({ iconName: "play-fill" }) }
        Specimens { skin: "BarButton"; settings: ({ iconName: "search" }); ground: Theme.mainTitleBar }
        Repeater {
            model: ["Left", "Middle", "Right"]
            Specimens {
                required property string modelData
                skin: "ButtonBarButtonSkin" + modelData
                viewStates: sheet.toggleStates
                settings: ({ text: "인기순", width: 260, cornerRadius: Theme.radiusM })
            }
        }
        Repeater {
            model: ["Left", "Middle", "Right"]
            Specimens {
                required property string modelData
                skin: "ButtonBarButtonBroadcastingSkin" + modelData
                viewStates: sheet.toggleStates
                settings: ({ text: "채팅", width: 260 })
                ground: "black"
            }
        }
        Specimens {
            skin: "TabbedViewNavigatorTabBarTabSkin"
            viewStates: sheet.toggleStates
            settings: ({ text: "라이브", iconName: "tv", width: 260 })
        }
        Specimens { skin: "MyToggleSwitchSkin"; viewStates: sheet.toggleStates; settings: ({}) }
        Specimens { skin: "SimpleCheckBoxSkin"; viewStates: sheet.toggleStates }
        Specimens { skin: "RadioButtonSkin"; viewStates: sheet.toggleStates }
        Specimens { skin: "HSliderSkin"; viewStates: ["normal", "disabled"]; settings: ({ value: 0.6, width: 560 }) }
        Specimens {
            skin: "HSliderPlayerSkin"
            viewStates: ["normal", "disabled"]
            settings: ({ value: 0.6, width: 560 })
            ground: Theme.roomPage
        }
        Specimens {
            skin: "MyPopupComponentSkin"
            viewStates: ["normal", "disabled", "closed", "disabledAndClosed"]
            settings: ({ width: 260, height: 120 })
            ground: "black"
        }
        Specimens {
            skin: "ChattingSkinForMobile"
            viewStates: ["normal", "disabled"]
            settings: ({ width: 260, height: 120 })
        }
    }

    Stack {
        x: 2020
        y: 40

        PageFrame {
            width: parent.width
            height: 1920
            navigationContent: BarButton { iconName: "list" }
            titleContent: Icon { anchors.verticalCenter: parent.verticalCenter; name: "logo"; color: "white"; size: 52 }
            actionContent: [BarButton { iconName: "search" }, BarButton { iconName: "arrow-clockwise" }]
            color: Theme.surface

            ButtonbarSkin { objectName: "sortBar"; width: parent.width; model: ["인기순", "시작시간순", "시청자순"]; selectedIndex: 0 }
            EmptyState { anchors.fill: parent; iconName: "tv"; text: "진행 중인 방송이 없습니다."; hint: "잠시 후 다시 확인해 주세요." }
            TabbedViewNavigatorTabBarSkin {
                objectName: "tabBar"
                anchors.bottom: parent.bottom
                width: parent.width
                selectedIndex: 0
                model: [{ label: "라이브", icon: "tv-fill" }, { label: "VOD", icon: "collection-play" },
                        { label: "즐겨찾기", icon: "star" }, { label: "방송하기", icon: "camera-video" },
                        { label: "설정", icon: "gear" }]
            }
        }
    }

    Stack {
        x: 3180
        y: 40

        ActionBarSkinForMain {
            width: parent.width
            title: "방송 설정"
            navigationContent: BarButton { iconName: "chevron-left" }
        }
        BoxLineTextInput { width: parent.width; prompt: "아이디"; iconName: "person"; focus: true }
        BoxLineTextInput { width: parent.width; text: "secret"; displayAsPassword: true; iconName: "lock" }
        BottomLineTextInput { width: parent.width; text: "오늘의 라이브" }
        BottomLineLabel { width: parent.width; text: "음악"; iconName: "chevron-down" }
        PlainTextArea { width: parent.width; prompt: "신고 내용을 입력하세요" }
        ButtonbarSkin { objectName: "kindBar"; width: parent.width; inline: true; model: ["일반", "팬", "유료", "1:1"]; selectedIndex: 1 }
        ButtonbarBroadcastingSkin { width: parent.width; model: ["채팅", "방송목록", "즐겨찾기"]; selectedIndex: 0 }
        ChattingSkinForMobile {
            width: parent.width
            height: 440

            EmptyState { anchors.fill: parent; dark: true; iconName: "star"; text: "즐겨찾기가 없습니다." }
        }
        Row {
            spacing: Theme.spaceS

            Tag { text: "LIVE" }
            Tag { text: "팬"; iconName: "star-fill"; color: Theme.violet }
            Tag { iconName: "lock-fill"; color: Theme.textMuted }
            Repeater {
                model: ["logo", "logo-gray", "webtoon-banner-all"]
                Icon { required property string modelData; name: modelData; size: 48 }
            }
        }
        Rectangle {
            width: parent.width
            height: 1560
            color: Theme.scrim

            Column {
                anchors.centerIn: parent
                spacing: Theme.spaceL

                AlertSkin { title: "알림"; message: "로그인 후 이용 가능합니다. 로그인 하시겠습니까?"; buttons: ["로그인", "취소"] }
                AlertSkin { title: "알림"; message: "방송중에는 시청하실 수 없습니다."; buttons: ["확인"] }
                SpinnerSkin { anchors.horizontalCenter: parent.horizontalCenter; message: "로딩중입니다." }
            }
        }
        SplashImageComponent { width: parent.width; height: 800 }
    }
}
