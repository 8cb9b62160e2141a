/*
 * Tests single skins live: the tests build a Scene from a QML string, act on it with mouse events
 * or with expressions passed to evaluate, and check properties or grabbed pixels. No test leaves
 * state for another, so they can run in any order. Selectable controls and the slider are held to
 * one contract: they report a wish through a signal, while the value shown stays with the model.
 */
#include "support/core/Testing.h"
#include "support/screen/Scene.h"

#include <QSignalSpy>

class SkinControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void aButtonPicksItsState()
    {
        Scene scene(
            "Item { width: 600; height: 300; NormalButtonSkin { id: button; x: 200; text: '확인' } }");
        const auto state = [&] { return scene.evaluate("button.viewState").toString(); };

        // Starts from a known spot away from the button, so that a pointer left over it cannot
        // turn the first state into "over".
        QTest::mouseMove(scene.window(), {590, 290});
        QCOMPARE(state(), "up");
        QTest::mouseMove(scene.window(), scene.pointOf("button"));
        // Hovering is awaited because it may be worked out after the move has been delivered; the
        // press below is compared at once.
        AWAIT_EQ(state(), "over");
        QTest::mousePress(scene.window(), Qt::LeftButton, {}, scene.pointOf("button"));
        QCOMPARE(state(), "down");
        QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, scene.pointOf("button"));
        // The pointer still rests on the button, so this also shows that disabled wins over
        // hovering.
        scene.evaluate("button.enabled = false");
        QCOMPARE(state(), "disabled");
    }

    void choicesOnlyAskAndFollowTheModel()
    {
        Scene scene(R"(Column {
            id: page; width: 900; height: 600
            property string asked; property int index: 0
            MyToggleSwitchSkin { id: toggle; selected: page.index > 0; onToggleRequested: on => page.asked += on }
            ButtonbarSkin { id: bar; width: 900; model: ['a', 'a long caption', 'c']; selectedIndex: page.index
                            onChosen: index => page.asked += ' bar' + index }
            TabbedViewNavigatorTabBarSkin { id: tabs; width: 900; selectedIndex: page.index
                model: [{label: 'a', icon: page.index ? 'tv' : 'tv-fill'}, {label: 'b', icon: 'gear'}]
                onTabRequested: index => page.asked += ' tab' + index }
        })");

        // The tap at 0.1 hits the bar's first segment, which is already selected, so it leaves no
        // "bar0" in the log. The tap at 0.7 falls in the third of three segments and the one at
        // 0.9 in the second of two tabs.
        scene.tap("toggle");
        scene.tap("bar", 0.1);
        scene.tap("bar", 0.7);
        scene.tap("tabs", 0.9);
        QCOMPARE(scene.evaluate("asked"), "true bar2 tab1");
        // The handlers append to the log but do not write page.index, so a control that moved by
        // itself would show here.
        QCOMPARE(scene.evaluate("[toggle.selected, bar.selectedIndex, tabs.selectedIndex].join()"),
                 "false,0,0");

        // One write to the model must move all three, which works only while the taps have left
        // the bindings intact.
        scene.evaluate("index = 1");
        QCOMPARE(scene.evaluate("toggle.thumb.mark.name"), "switch_icon_o");
        QCOMPARE(scene.evaluate("bar.dataGroup.children[1].item.selected"), true);
    }

    void theRoomStripsPicturesFollowThePositions()
    {
        Scene scene("ButtonbarBroadcastingSkin { width: 900; model: ['a', 'b', 'c', 'd'] }");
        const QString pictures = "Array.from(dataGroup.children).filter(place => place.item)"
                                 ".map(place => place.item.iconElement.name).join(' ')";

        // The first place gets the chat icon, the last the favor icon and those between the list
        // icon. With two entries there is no place between, so the list icon goes.
        QCOMPARE(scene.evaluate(pictures), "tab_chat_icon tab_list_icon tab_list_icon tab_favor_icon");
        scene.evaluate("model = ['a', 'b']");
        QCOMPARE(scene.evaluate(pictures), "tab_chat_icon tab_favor_icon");
    }

    void aHeldSliderIgnoresTheModelAndThenReturnsToIt()
    {
        Scene scene(R"(HSliderPlayerSkin {
            property string log
            width: 1000; value: 20; to: 100; stepSize: 10
            onChangeStarted: log += 'start'
            onValueRequested: value => log += ' ' + value
            onChangeEnded: value => log += ' end' + value
        })");
        // Reads the slider inside the skin; the skin's own value property is the model's side.
        const auto shown = [&] { return scene.evaluate("children[0].value").toInt(); };
        AWAIT_EQ(shown(), 20);

        // Position 210 of 1000 rounds to 20 in steps of 10, so the press asks for nothing new.
        // Position 500 gives 50, hence the single request in the log.
        QTest::mousePress(scene.window(), Qt::LeftButton, {}, {210, 60});
        QTest::mouseMove(scene.window(), {500, 60});
        scene.evaluate("value = 30");
        // Gives a wrong jump to 30 the time to show before the held value is compared.
        settle();
        QCOMPARE(shown(), 50);
        QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, {500, 60});

        QCOMPARE(scene.evaluate("log"), "start 50 end50");
        // No handler wrote 50 back to the model, so letting go must bring the slider to the 30 set
        // meanwhile.
        AWAIT_EQ(shown(), 30);
        // For a moment 150 lies beyond the old end of 100, and the slider must not stay clamped
        // there once the range has grown.
        scene.evaluate("value = 150; to = 200");
        AWAIT_EQ(shown(), 150);
    }

    void theActionBarPicksItsStateFromItsContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hasSecondRectangle");

        const QByteArray title = "titleContent: Item {} ", action = "actionContent: Item {} ",
                         navigation = "navigationContent: Item {} ";
        // The row names double as the expected viewState, so renaming a row changes what is
        // tested.
        QTest::newRow("title") << QByteArray() << false;
        QTest::newRow("titleWithActionAndNavigation") << QByteArray(action + navigation) << false;
        QTest::newRow("titleContentWithAction") << QByteArray(title + action) << false;
        QTest::newRow("titleContentWithNavigation") << QByteArray(title + navigation) << false;
        QTest::newRow("titleContentWithActionAndNavigation")
            << QByteArray(title + action + navigation) << true;
    }

    void theActionBarPicksItsStateFromItsContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hasSecondRectangle);
        const Scene scene("ActionBarSkinForMain { width: 1080; " + content + "}");

        QCOMPARE(scene.evaluate("viewState"), QTest::currentDataTag());
        QCOMPARE(scene.evaluate("subBackground.visible"), hasSecondRectangle);
    }

    void theTabBarHasTwoBands()
    {
        Scene scene("TabbedViewNavigatorTabBarSkin { width: 200; height: 255; chromeColor: '#404040' }");
        const QImage bar = scene.window()->grabWindow();

        // The upper band shades from 4F to 4A, and the plain chrome colour begins somewhere
        // between rows 123 and 126.
        QCOMPARE(bar.pixelColor(9, 5), QColor(0x4F4F4F));
        QCOMPARE(bar.pixelColor(9, 123), QColor(0x4A4A4A));
        QCOMPARE(bar.pixelColor(9, 126), QColor(0x404040));
    }

    void aLongAlertFitsAScreenOnItsSide()
    {
        Scene scene(R"(Item {
            width: 1920; height: 1080
            property int answer: -1
            AlertSkin { id: alert; title: '알림'; message: '<img src="x">긴 공지입니다. '.repeat(200)
                        buttons: ['a', 'b', 'c']; onPressed: index => parent.answer = index }
        })");
        // Drawing lays the alert out, so that its height is final when it is read.
        scene.window()->grabWindow();

        QVERIFY(scene.item("alert")->height() < 1080);
        // Halfway across three buttons is the middle one, index 1. The answer starts at -1, so a
        // tap that missed would show.
        scene.tap("alert", 0.5, 0.95);
        QCOMPARE(scene.evaluate("answer"), 1);
    }

    void linesKeepTheirWeightWhereverTheyStand()
    {
        Scene scene(R"(Column { width: 100; height: 400; spacing: 14
                                Repeater { model: 20; Divider { width: 100; color: 'black' } } })");
        // The lines are drawn once at full size first, so they must also adapt to a scale that
        // changes later.
        scene.window()->grabWindow();
        // Shrinking about the top centre keeps pixel column 50 inside the lines.
        scene.root()->setTransformOrigin(QQuickItem::Top);
        scene.root()->setScale(0.41);
        const QImage picture = scene.window()->grabWindow();

        std::map<QRgb, int> rows;
        for (int y = 0; y < picture.height(); ++y)
            ++rows[picture.pixel(50, y)];
        // 20 black and 380 white rows make up the 400: each line is one full row, and a blended
        // row would add a third colour to the map.
        QCOMPARE(rows, (std::map<QRgb, int>{{qRgb(0, 0, 0), 20}, {qRgb(255, 255, 255), 380}}));
    }

    void aStillSceneStopsDrawing()
    {
        Scene scene(R"(Column { width: 600; height: 600
                                Icon {} BoxLineTextInput { focus: true } SpinnerSkin { visible: false } })",
                    0.43);
        QSignalSpy frames(scene.window(), &QQuickWindow::afterAnimating);
        // The wait returns false when no frame came for 200 ms. Repeating it lets the first frames
        // pass, while an endless animation keeps it from succeeding.
        AWAIT(!frames.wait(200));
    }

    void anUnknownPictureWarns()
    {
        // Must be set before the scene is made; Qt Test also fails the test if the expected
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No picture is named .*no-such"));
        Scene scene("Icon { name: 'no-such' }");
        scene.window()->grabWindow();
    }
};

QTEST_MAIN(SkinControlsTest)
#include "SkinControlsTest.moc"
