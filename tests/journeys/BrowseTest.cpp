/*
 * Drives the live, VOD and favourites lists with taps, drags and wheel turns, and checks both what
 * the pages show and what the sandbox server recorded. Each slot builds its own TestApp, arranges
 * accounts, channels and route answers, starts as guest or viewer, and then acts through a Finger.
 * The test class has no fields, so nothing passes from slot to slot through it. Held routes and
 * one-off answers must be set before the tap that sends the request. The expected row counts come
 * from the sandbox's stock of records and from lists that load in pages, so changing either shifts
 * them.
 */
#include "platform/ui/WebPicture.h"
#include "support/app/TestApp.h"
#include "utils/Texts.h"
#include "views/LiveListPage.h"
#include "views/VodListPage.h"

using namespace sandbox;

namespace {

/// Turns the wheel down over the middle of the window until the condition holds.
void wheelUntil(TestApp &app, const std::function<bool()> &condition)
{
    const QPointF middle(app.window().width() / 2, app.window().height() / 2);
    const auto turn = [&] {
        // The angle delta of -360 is three notches of a common wheel, at 120 units a notch; the
        // negative sign scrolls towards the end of a list.
        QWheelEvent event(middle, middle, {}, {0, -360}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&app.window(), &event);
        return condition();
    };
    // The turn itself is passed as the condition, so every check of it moves the wheel once more.
    // At least one event is sent even if the condition held beforehand.
    expect(turn, "the wheel gets there");
}

} // namespace

class BrowseTest : public QObject
{
    Q_OBJECT

private slots:
    void aGuestBrowsesTheChannels()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();
        // The list and its rows are raw pointers read until the reload checks below, so the live
        // page must not be replaced before the last count is taken.
        LiveList *list = app.page<LiveListPage>()->liveListComponent();
        const Rows *rows = list->rows();
        finger.await("하늘소리(haneul)");
        app.screenshotWithPictures("live-list");
        QCOMPARE(app.sandbox.route("picture").lastFields()["param[width]"], "280");
        QCOMPARE(rows->count(), 10);

        finger.drag("listLive", {0, -700});
        finger.drag("listLive", {0, -700});
        AWAIT_EQ(rows->count(), 20);
        // The flag is read straight after a drag: it is set after the two long ones and cleared by
        // the shorter one of 300 units, so the order of drags matters.
        QVERIFY(list->scrollsPageWise());
        finger.drag("listLive", {0, -300});
        QVERIFY(!list->scrollsPageWise());
        wheelUntil(app, [&] { return finger.sees("와인한잔(wine)"); });

        // Holding the route before the sort is tapped keeps the loading text up long enough to be
        // awaited and pictured.
        app.sandbox.route("mediaLive").hold();
        finger.tap("시청자순");
        finger.await("방송 목록을 불러오는 중입니다.");
        app.screenshot("live-loading");
        app.sandbox.route("mediaLive").release();
        finger.tap("412/500");
        app.answer(Texts::loginFirst, "취소");
        // The count falls from at least 20 to 10, which shows that the new order replaced the rows
        // instead of adding to them, and that the refused login left the list in place.
        AWAIT_EQ(rows->count(), 10);

        // The answer reports success but carries no channels, so the empty text is expected and
        // not an error alert. It serves one request; the search below gets the usual list again.
        app.sandbox.route("mediaLive").answerNextWith(Value::record({{"successYN", "Y"}}));
        finger.tap("refleshBtn");
        finger.await("진행 중인 방송이 없습니다.");
        app.screenshot("live-empty");
        finger.tap("searchBtn");
        finger.await("412/500");

        finger.tap("mainNaviList");
        QCOMPARE(app.tabs().selectedStack().top().id, PageId::MainNaviPage);
    }

    void oddRecordsKeepTheRowsInShape()
    {
        TestApp app(TestApp::Display::Window);
        // One title joins markup, a line break and 5000 wide characters, so escaping, line
        // handling and eliding are all put to work in a single row.
        app.sandbox.channel(Live::free).title = "<b>굵게</b>\n" + QString(5000, u'가');
        app.sandbox.account("haneul").nick = QString(500, u'나');
        app.sandbox.channel(Live::second).isAdult = true;
        app.sandbox.route("picture").answerAll({.status = 404});
        app.sandbox.applicationServer().amendDirectory([](Value &directory) {
            // Both numbers fit a signed 32-bit integer, whose limit is 2147483647, but their sum
            // of 4000000001 would not.
            directory["3"].set("users", 2'000'000'000);
            directory["3"].set("userMax", 2'000'000'001);
            // This entry has no creation time when the list is put in order of newest first
            // further down.
            directory["4"].remove("createTime");
        });
        app.startAs("viewer");
        Finger finger = app.finger();
        // With this route held, the entry into the channel cannot finish, so the busy indicator
        // stays for the picture.
        app.sandbox.route("dealLive").hold();
        finger.tap("최신순");
        finger.tap("먹보형(mukbo)");
        finger.await("busyIndicatorView");
        app.screenshot("live-entering");
    }

    void fiveHundredChannelsShareAFewRows()
    {
        TestApp app(TestApp::Display::Window);
        // The sandbox brings 27 channels of its own to this list: 470 + 27 gives the 497 expected
        // at the end.
        app.sandbox.addChannels(470);
        app.sandbox.route("picture").answerAll({.status = 404});
        app.start();
        QQuickItem *view = app.finger().await("listLive");
        QVERIFY(view);
        const Rows *rows = app.page<LiveListPage>()->liveListComponent()->rows();

        int rowsMade = 0;
        const auto scrollOn = [&] {
            const qreal end = view->property("contentHeight").toReal() - view->height();
            // The step is capped at the end of what is loaded so far. With a content height of
            // 2500 and a view of 1280 the end is 1220, so from 900 the view moves to 1220 and not
            // to 1900.
            view->setProperty("contentY", std::min(end, view->property("contentY").toReal() + 1000));
            for (WebPicture *picture : app.pictures()) {
                // A new picture gets a number as its name and is counted; one that is reused for
                // another row still has that name and is passed over.
                if (picture->objectName().isEmpty())
                    picture->setObjectName(QString::number(++rowsMade));
            }
            return rows->count();
        };
        // Each batch has a wait of its own: all of them together can outlast one on a busy machine.
        for (int count = 0; count < 497; count = rows->count())
            AWAIT(scrollOn() > count);
        QCOMPARE(rows->count(), 497);
        // If every row made its own picture, the number would come near 497. Staying under 40
        // shows that the rows are reused while scrolling.
        QVERIFY2(rowsMade < 40, qPrintable(QString::number(rowsMade)));
    }

    void aUserBrowsesTheRecordings()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("viewer");
        Finger finger = app.finger();
        finger.tap("VOD");
        finger.await("구매한 VOD");
        app.screenshotWithPictures("vod-list");
        const Rows *cards = app.page<VodListPage>()->vodListComponent()->rows();

        // The next page waits for the finger to be lifted.
        QQuickItem *view = finger.await("listScroller");
        QVERIFY(view);
        // This leaves one unit more than a view height below the visible part. With a content
        // height of 5000 and a view of 1000, the position is 2999 and 1001 units remain, so the
        // drag that follows crosses the one-height mark.
        view->setProperty("contentY", view->property("contentHeight").toReal() - 2 * view->height() - 1);
        const int x = app.window().width() / 2;
        QTest::mousePress(&app.window(), Qt::LeftButton, {}, {x, app.window().height() * 8 / 10});
        // Twelve moves lead from seven tenths of the window's height to four tenths above its top,
        // with the button held down throughout.
        for (int tenth = 7; tenth >= -4; --tenth)
            QTest::mouseMove(&app.window(), {x, app.window().height() * tenth / 10});
        finger.await("listAddBtn");
        app.screenshotWithPictures("vod-more");
        // Still 20 cards although the end is in sight: the button is down. The 40 may come only
        // after the release.
        QCOMPARE(cards->count(), 20);
        // The last argument waits 300 ms before the button comes up, so the release follows a
        // pause and not the movement itself.
        QTest::mouseRelease(&app.window(), Qt::LeftButton, {}, {x, 0}, 300);
        AWAIT_EQ(cards->count(), 40);
        // The last page is a short one: 40 cards and the remaining 8 make 48.
        wheelUntil(app, [&] { return cards->count() == 48; });

        finger.tap("하트순");
        finger.tap("100개");
        app.answer("하트 100개로 이 VOD를 구매 하시겠습니까?", "취소");
        QCOMPARE(cards->count(), 20);

        // Only the server's stock is emptied here. The app learns of it through the reload that
        // the next tap asks for.
        app.sandbox.world().recordings.clear();
        finger.tap("actionContentBtn");
        finger.await("등록된 VOD가 없습니다.");
        app.screenshot("vod-empty");
        finger.tap("navigationContentBtn");
        QVERIFY(app.page<LiveListPage>());
    }

    void aUserFiltersAndRemovesFavourites()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("viewer");
        Finger finger = app.finger();
        finger.tap("즐겨찾기");
        finger.await("먹보형님의 방송국");
        app.screenshotWithPictures("favourites-on-air");

        finger.tap("전체");
        finger.tap("하늘소리(haneul)");
        app.screenshotWithPictures("favourites-selected");
        finger.tap("closeOverBtn");
        QVERIFY(!finger.sees("overGroup"));

        finger.tap("방송종료");
        finger.tap("봄날의곰(bomnal)");
        finger.tap("deleteBtn");
        app.answer("즐겨 찾기에서 삭제하시겠습니까?", "삭제");
        app.answer("즐겨찾기에서 삭제 되었습니다.");
        // Another favourite under the same filter is awaited first, so that the absence checked
        // next is read from a filled list and not from one still loading.
        finger.await("수민이네(sumin)");
        QVERIFY(!finger.sees("봄날의곰(bomnal)") && !finger.sees("overGroup"));
        QVERIFY(!app.sandbox.account("viewer").bookmarks.contains("bomnal"));

        finger.tap("방송중");
        // Success without any records again, for one request only. The second reload below brings
        // the channels back so that one can be played.
        app.sandbox.route("mediaLive").answerNextWith(Value::record({{"successYN", "Y"}}));
        finger.tap("actionContentBtn");
        finger.await("방송 중인 BJ가 없습니다.");
        app.screenshot("favourites-empty");

        finger.tap("actionContentBtn");
        finger.tap("play_onoff");
        // The room is pushed on the favourites tab's own stack, not on that of the live tab.
        AWAIT_EQ(app.shell().favorNavi().top().id, PageId::BroadcastingViewPage);
    }

    void aUserGivesHeartsToAFavourite()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("viewer");
        app.selectTab(Tab::favor);
        Finger finger = app.finger();
        finger.tap("하늘소리(haneul)");
        // Two rounds show that the purchase can be asked for again after the first visit: each
        // round must add exactly one opened address.
        for (const int visits : {1, 2}) {
            finger.tap("하트 선물");
            finger.tap("하트 구매");
            QCOMPARE(app.device.openedUrls.size(), visits);
        }
        QVERIFY(app.device.openedUrls.last().path().contains("storeCoin"));

        finger.tap("하트 선물");
        finger.fill("inputNum", "7");
        app.screenshot("favourites-gift");
        finger.tap("보내기");
        app.answer("하트 7개를 후원 하시겠습니까?");
        app.answer("하트후원이 정상 처리 되었습니다.", "OK");
        QCOMPARE(app.sandbox.account("viewer").heartsGivenTo["haneul"], 7);

        finger.tap("하트 선물");
        app.pressBack();
        // One press of the back key closes the gift popup and also leaves the tab for the live
        // list, without raising the exit question.
        QVERIFY(app.page<LiveListPage>() && !app.popup<Popup>());
        QCOMPARE(app.alert(), "");
    }
};

QTEST_MAIN(BrowseTest)
#include "BrowseTest.moc"
