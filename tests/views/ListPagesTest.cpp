/*
 * Checks the live, recording and favourite lists, and the list inside a recording's room, against
 * sandboxed servers. A test usually prepares the servers or the stored login, starts the app,
 * opens a tab and then calls the list's handlers directly, comparing rows, dialogs and request
 * counts. Named routes can hold, refuse or replace an answer, which fixes the order in which
 * replies arrive. URLManager and Config keep state outside the app object, so a value needed by a
 * list has to be set before that list is loaded.
 */
#include "components/VodCastListComponent.h"
#include "configure/Config.h"
#include "services/AppService.h"
#include "support/app/Column.h"
#include "support/app/TestApp.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"
#include "views/FavorListPage.h"
#include "views/LiveListPage.h"
#include "views/VodListPage.h"

#include <QScopedValueRollback>

using namespace sandbox;
using Preparation = std::function<void(TestApp &)>;

namespace {

// Dereferences the current page, so it may be used only while the live list is the page shown.
LiveListComponent &liveList(TestApp &app)
{
    return *app.page<LiveListPage>()->liveListComponent();
}

bool showsLiveRows(TestApp &app)
{
    // The page is tested first because liveList dereferences it. Ten rows are the first batch, and
    // an empty spinner means no load is left running.
    return app.page<LiveListPage>() && liveList(app).rows()->count() == 10 && app.spinner().isEmpty();
}

// The extra second after the spinner has gone leaves time for further batches, which a list adds
// with a delay.
void awaitLoad(TestApp &app)
{
    expect([&] { return app.spinner().isEmpty(); }, "the list has loaded");
    app.clock.advance(1s);
}

// The page type cannot be deduced and is named by the caller. The reference is good only as long
// as that page exists.
template<typename ListPage>
ListPage &openTab(TestApp &app, int tab)
{
    app.selectTab(tab);
    awaitLoad(app);
    return *app.page<ListPage>();
}

/// The casters' ids, out of names as they are shown.
QString ids(const Rows *rows, const QByteArray &name)
{
    // The first alternative is greedy and removes everything up to the last opening bracket, the
    // second the closing one: "name(id)" becomes "id".
    return column(rows, name).replaceInStrings(QRegularExpression(".*\\(|\\)"), "").join(' ');
}

// Stands in for the room around VodCastListComponent: it never leaves, counts the resets asked of
// it and has a page stack of its own.
struct FakeVodRoom : VodRoom {
    bool hasLeft() const override { return false; }
    void resetVodPlayer() override { ++resets; }
    PageStack &pageStack() const override { return stack; }

    int resets = 0;
    // Mutable because pageStack is const in the interface and yet hands out a stack that can be
    // changed.
    mutable PageStack stack{PageId::BroadcastingViewPage};
};

} // namespace

class ListPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a state that start-up may meet. None of them may keep the live list from
    // showing, not even links that are never answered.
    void theLiveListLoadsHoweverStartUpGoes_data()
    {
        QTest::addColumn<Preparation>("prepare");
        const auto row = [](const char *name, Preparation prepare) { QTest::newRow(name) << prepare; };
        row("no automatic login", [](TestApp &) {});
        row("login granted", [](TestApp &app) { app.storeLogin("viewer"); });
        row("login refused", [](TestApp &app) { app.storeLogin("viewer", "wrong"); });
        // Automatic login is switched on here with no credentials stored.
        row("password lost", [](TestApp &app) { app.store("autoLogin", true); });
        row("links refused", [](TestApp &app) { app.sandbox.route("link").refuseNext("점검"); });
        row("links unreadable", [](TestApp &app) { app.sandbox.route("link").answerNext({}); });
        row("links never come", [](TestApp &app) { app.sandbox.route("link").hold(); });
    }

    void theLiveListLoadsHoweverStartUpGoes()
    {
        QFETCH(Preparation, prepare);
        TestApp app;
        // Has to come before launch, since start-up reads the stored login and sends the requests
        // the rows tamper with.
        prepare(app);
        app.launch();
        AWAIT(showsLiveRows(app));

        app.selectTab(Tab::vod);
        // Back on the recordings tab leads to the live list, which must show its rows again.
        app.page<VodListPage>()->backClickHandler();
        AWAIT(showsLiveRows(app));
    }

    void theLiveListWaitsForBothTheLoginAndTheServer()
    {
        TestApp app;
        app.storeLogin("viewer");
        app.sandbox.route("login").hold();
        app.launch();
        // With the server connected and the login request held, the login is all that the list can
        // still be waiting for.
        AWAIT(AppService::getApp().isConnected() && app.sandbox.route("login").heldCount() == 1);
        QCOMPARE(app.spinner(), Texts::loggingIn);
        app.sandbox.route("login").release();
        AWAIT(showsLiveRows(app));
        // One request in all: the login and the connection must not each start a load of their
        // own.
        QCOMPARE(app.sandbox.route("mediaLive").count(), 1);
        QCOMPARE(liveList(app).sort_num(), 1);

        // The second launch meets a silent server. Start-up has to end without a spinner, and the
        // rows follow once the server answers again.
        app.sandbox.applicationServer().stall();
        app.launch();
        AWAIT(!app.shell().isStartingUp() && app.spinner().isEmpty());
        app.sandbox.applicationServer().resume();
        AWAIT(showsLiveRows(app));
    }

    void noSpinnerStaysWhenStartUpCannotGoOn()
    {
        TestApp app;
        app.sandbox.route("env").answerNext({.body = "<html>"});
        // Announced before launch, because the warning appears during start-up; the test also
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No environment from .*: the answer is not an "
                                                              "environment$"));
        app.launch();
        app.answer(Texts::noAnswer);
        QCOMPARE(app.spinner(), "");
        for (const int tab : {Tab::vod, Tab::live})
            app.selectTab(tab);
        app.answer(Texts::noAnswer);
        // Joining both texts checks in one comparison that neither a spinner nor an alert is left.
        QCOMPARE(app.spinner() + app.alert(), "");

        app.sandbox.applicationServer().refuseConnects(RtmpServer::Refusal::Reject);
        app.launch();
        AWAIT(!app.shell().isStartingUp() && app.spinner().isEmpty());
    }

    // An empty message means that the load fails without any alert.
    void aFailedLoadEndsAndKeepsTheRows_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<Preparation>("prepare");
        const auto row = [](const char *name, const QString &message, Preparation prepare) {
            QTest::newRow(name) << message << prepare;
        };
        row("unreadable", Texts::noAnswer,
            [](TestApp &app) { app.sandbox.route("mediaLive").answerNext({}); });
        row("refused", "점검", [](TestApp &app) { app.sandbox.route("mediaLive").refuseNext("점검"); });
        row("no directory", "", [](TestApp &app) { app.sandbox.applicationServer().refuseDirectory(); });
        row("transport fault", "", [](TestApp &app) {
            app.sandbox.route("check").hold();
            app.sandbox.route("mediaLive").answerNext({.status = 500});
        });
    }

    void aFailedLoadEndsAndKeepsTheRows()
    {
        QFETCH(QString, message);
        QFETCH(Preparation, prepare);
        TestApp app;
        app.start();
        // Runs after start, so that the first load has succeeded and there are rows to keep.
        prepare(app);
        liveList(app).init();
        // The second call falls into the running load and must be ignored: one request from start
        // and one from here make 2.
        liveList(app).init();
        AWAIT(showsLiveRows(app));
        QCOMPARE(app.alert(), message);
        QCOMPARE(app.sandbox.route("mediaLive").count(), 2);

        // A third request shows that the failure has not left the list marked as busy.
        liveList(app).init();
        AWAIT_EQ(app.sandbox.route("mediaLive").count(), 3);
    }

    void channelsAreSortedAndComeInBatches()
    {
        TestApp app;
        // One entry gets a text for a number and an extreme time, which sorting has to cope with.
        app.sandbox.applicationServer().amendDirectory([](Value &directory) {
            directory["0"].set("popular", "많음");
            directory["0"].set("createTime", 1e300);
        });
        app.start();
        LiveListComponent &list = liveList(app);
        const Value fields = app.sandbox.route("mediaLive").lastFields();
        QCOMPARE(fields["search[limit][limit]"], "500");
        QCOMPARE(fields["search[limit][offset]"], "0");

        // Reaching row 9 of 10 adds nothing, reaching 10 adds the next batch, and the third batch
        // has only 7 rows, as there are 27 channels. Reaching the end again changes nothing.
        for (const auto &[rowsReached, rowsShown] : {std::pair{9, 10}, {10, 20}, {20, 27}, {27, 27}}) {
            list.scrollHandler(rowsReached);
            app.clock.advance(1s);
            QCOMPARE(list.rows()->count(), rowsShown);
        }
        const QString byPopularity = ids(list.rows(), "uId");
        QVERIFY(byPopularity.startsWith("dalbit mukbo sora22") && byPopularity.endsWith("wine haneul"));
        QCOMPARE(column(list.rows(), "categoryImg").first(6),
                 QStringList({"", "", "lock", "charged", "fan", "direct"}));

        // A view that the first batch does not fill gets the next ones by itself.
        list.orderByChangeHandler(2);
        awaitLoad(app);
        QCOMPARE(list.rows()->count(), 27);
        QCOMPARE(column(list.rows(), "peopleLabel").first(5),
                 QStringList({"103/300", "412/500", "243/500", "219/500", "210/300"}));
    }

    // Each kind of user has one switch of its own; an empty name stands for a guest.
    void adultTitlesFollowTheDisplaySwitches_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("ownSwitch");
        QTest::newRow("guest") << ""
                               << "displayGuestAdultYN";
        QTest::newRow("unverified") << "newcomer"
                                    << "displayChildAdultYN";
        QTest::newRow("verified") << "viewer"
                                  << "displayAuthAdultYN";
    }

    void adultTitlesFollowTheDisplaySwitches()
    {
        QFETCH(QString, user);
        QFETCH(QString, ownSwitch);
        TestApp app;
        user.isEmpty() ? app.start() : app.startAs(user);

        const QStringList switches{"displayAdultYN", "displayGuestAdultYN", "displayChildAdultYN",
                                   "displayAuthAdultYN"};
        for (const QString &on : switches) {
            // Exactly one switch is "Y" in each pass. The others get a lower-case "y", which must
            // not count as on.
            for (const QString &each : switches)
                URLManager::version_data.set(each, each == on ? "Y" : "y");
            // The general switch shows adult titles to everybody, the others only to their own
            // kind of user. Of the four passes, two therefore show them.
            const bool isShown = on == "displayAdultYN" || on == ownSwitch;
            const Rows *recordings = openTab<VodListPage>(app, Tab::vod).vodListComponent()->rows();
            QCOMPARE(column(recordings, "adult").contains("true"), isShown);
            const Rows *channels = openTab<LiveListPage>(app, Tab::live).liveListComponent()->rows();
            QCOMPARE(column(channels, "adult").contains("true"), isShown);
        }
    }

    void onlyThePlatformsOwnBuildShowsRankMarks()
    {
        TestApp app;
        app.start();
        // The caster's index is read from the ranking, so the ranking has to have arrived first.
        AWAIT(!URLManager::ranking_data.isNull());
        const auto channel = std::make_shared<ChannelInfo>();
        channel->casterIdx = URLManager::ranking_data["bjRank"]["1"]["userIdx"].toText();
        QCOMPARE(LiveListRenderer::of(channel).bjRank, 0);
        // Only the partner code changes between the two comparisons, and it is restored when the
        // test ends.
        const QScopedValueRollback<QString> partner(Config::PATNER_CODE, "nubix");
        QCOMPARE(LiveListRenderer::of(channel).bjRank, 2);
    }

    void favouritesAreSortedByAFilterChangeUntilTheNextLoad()
    {
        TestApp app;
        app.startAs("viewer");
        FavorListComponent &list = *openTab<FavorListPage>(app, Tab::favor).favorListComponent();
        // These five come in the order of the load and are not yet sorted.
        QCOMPARE(ids(list.rows(), "casterId"), "mukbo haneul nightbar golman nyang");

        // Choice 0 shows the casters on air, 1 the others and 2 both: 5 + 3 = 8 rows.
        list.orderByChangeHandler(2);
        QCOMPARE(ids(list.rows(), "casterId"), "golman mukbo haneul nightbar nyang bomnal sumin caster");
        list.orderByChangeHandler(1);
        QCOMPARE(ids(list.rows(), "casterId"), "bomnal sumin caster");
        // Row 0 is a caster who is not on air, so there is no channel to enter and nothing may
        // start.
        list.channelViewHandler(0);
        QVERIFY(!list.isBusy());

        app.sandbox.world().endBroadcast(Live::second);
        list.init();
        awaitLoad(app);
        // Choice 1 is still in force. The caster whose broadcast ended now belongs to it, and
        // stands first because a load does not sort.
        QCOMPARE(ids(list.rows(), "casterId"), "mukbo bomnal sumin caster");

        // The empty panel follows each choice, so that it never lies behind rows.
        app.sandbox.route("mediaLive").answerNextWith(Value::record({{"successYN", "Y"}}));
        list.orderByChangeHandler(0);
        list.init();
        awaitLoad(app);
        QVERIFY(list.hasNoResult());
        list.orderByChangeHandler(2);
        QVERIFY(!list.hasNoResult());
        QCOMPARE(list.rows()->count(), 8);
        list.orderByChangeHandler(0);
        QVERIFY(list.hasNoResult());
    }

    // Three removals come to nothing: one is cancelled, one refused by the service, and one has no
    // bookmark left to remove.
    void aRemovalThatCannotBeMadeChangesNoBookmark()
    {
        TestApp app;
        app.startAs("viewer");
        FavorListComponent &list = *openTab<FavorListPage>(app, Tab::favor).favorListComponent();
        Route &bookmark = app.sandbox.route("bookmark");
        const QString question = "즐겨 찾기에서 삭제하시겠습니까?";

        list.channelDeleteHandler(1);
        app.answer(question, "취소");
        bookmark.refuseNext("삭제 불가");
        list.channelDeleteHandler(0);
        app.answer(question, "삭제");
        app.answer("삭제 불가", "OK");
        QCOMPARE(bookmark.lastFields()["param[where][toUserIdx]"].toInt(), app.sandbox.account("mukbo").idx);
        QCOMPARE(list.rows()->count(), 5);

        // Keeps a single bookmark while the list still shows five rows, so row 0 no longer has
        // one. The list must reload instead of sending a request, and the count stays at 1.
        URLManager::bookmark_data = Value::list({URLManager::bookmark_data["2"]});
        list.channelDeleteHandler(0);
        awaitLoad(app);
        QCOMPARE(ids(list.rows(), "casterId"), "haneul");
        QCOMPARE(bookmark.count(), 1);
    }

    void recordingsComeInPagesInTheServicesOrder()
    {
        TestApp app;
        app.startAs("viewer");
        VodListComponent &list = *openTab<VodListPage>(app, Tab::vod).vodListComponent();
        Route &route = app.sandbox.route("mediaVod");
        QCOMPARE(route.lastFields()["search[orderBy][insertDateTime]"], "DESC");
        QCOMPARE(column(list.rows(), "purchase_txt").first(4),
                 QStringList({"무료 VOD", "시청 하트", "무료 VOD", "구매한 VOD"}));
        // Pages hold 20 cards: reaching 19 adds nothing, reaching 20 gives 40, and reaching 40
        // gives the last 8. The cards are there at once, without advancing the clock.
        for (const auto &[cardsReached, cardsShown] : {std::pair{19, 20}, {20, 40}, {40, 48}, {48, 48}}) {
            list.scrollHandler(cardsReached);
            QCOMPARE(list.rows()->count(), cardsShown);
        }

        route.hold();
        list.orderByChangeHandler(2);
        AWAIT_EQ(route.heldCount(), 1);
        QCOMPARE(route.lastFields()["search[orderBy][takeVodWatch]"], "DESC");
        list.orderByChangeHandler(0);
        AWAIT_EQ(route.heldCount(), 2);
        // The answer to the older choice is let in first. The rows must end up being those of the
        // newer choice, and only one page of them.
        route.releaseOne(0);
        awaitLoad(app);
        route.release();
        AWAIT_EQ(column(list.rows(), "coin_txt").first(), "100개");
        QCOMPARE(list.rows()->count(), 20);

        route.refuseNext("점검");
        list.init();
        app.answer("점검");
        // A refused load empties this list, unlike the live list, which keeps its rows.
        QCOMPARE(list.rows()->count(), 0);
    }

    void aRecordingIsBoughtOnTheUsersWordAndOpens()
    {
        TestApp app;
        app.startAs("viewer");
        VodListComponent &list = *openTab<VodListPage>(app, Tab::vod).vodListComponent();
        const QString question = "하트 30개로 이 VOD를 구매 하시겠습니까?";
        Account &viewer = app.sandbox.account("viewer");

        // One heart short of the price of 30.
        viewer.hearts = 29;
        list.clickListHandler(1);
        // The second click comes while the first is still being dealt with, so it gets the notice
        // about entering and starts nothing itself.
        list.clickListHandler(0);
        app.answer("방송 입장 중 입니다.");
        app.answer(question);
        app.answer("하트가 부족합니다.\n하트를 구매 하시겠습니까?");
        QVERIFY(app.device.openedUrls.value(0).path().contains("storeCoin"));

        // Exactly the price is enough.
        viewer.hearts = 30;
        list.clickListHandler(1);
        app.answer(question);
        const PageStack &stack = app.shell().vodNavi();
        AWAIT_EQ(stack.top().id, PageId::BroadcastingViewPage);
        // any_cast throws unless the page was pushed with precisely a Value as its data.
        QCOMPARE(std::any_cast<Value>(stack.top().data)["code"], Vod::priced);
        QCOMPARE(URLManager::vod_now_data["code"], Vod::priced);
        QVERIFY(!URLManager::vod_watch_data.isNull());
    }

    void theRoomListsTheUploadersOtherRecordingsAndSwitchesToOne()
    {
        TestApp app;
        app.startAs("newcomer");
        // Set before init, because the list learns from it whose recordings to ask for.
        URLManager::vod_now_data = Value::record({{"code", Vod::free}, {"userId", "haneul"}});
        // Declared before the list that refers to it, and so destroyed after it.
        FakeVodRoom room;
        VodCastListComponent list(room);
        list.init();
        AWAIT(!list.isBusy());
        QCOMPARE(ids(list.rows(), "uId"), "haneul haneul haneul haneul");

        URLManager::version_data.set("displayAdultYN", "Y");
        list.init();
        AWAIT(!list.isBusy());
        // The user is not verified as an adult, so this recording leads to the verification page
        // on the room's own stack.
        list.clickListHandler(3);
        app.answer("19금 방송입니다. 성인 인증 후 시청이 가능합니다.", "인증하기");
        QCOMPARE(room.stack.top().id, PageId::AdultAuthPage);

        list.clickListHandler(1);
        AWAIT_EQ(room.resets, 1);
        QCOMPARE(URLManager::vod_now_data["code"], Vod::brief);
        // The fake room only counts the reset and starts no player, so the switch stays unfinished
        // and the next click gets the notice about preparing.
        list.clickListHandler(0);
        app.answer("VOD 재생 준비 중 입니다.");
        QVERIFY(list.enter_view_on());
    }
};

QTEST_MAIN(ListPagesTest)
#include "ListPagesTest.moc"
