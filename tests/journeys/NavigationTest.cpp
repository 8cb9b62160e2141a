/*
 * Checks what survives moving about the app: the sort, scroll place and filter of the lists, the
 * choices in the broadcast set-up form, and the page a user asked for before a login or age check
 * came between. It also checks what the back key does while requests, prompts or the splash are
 * pending. The helpers above the class fill in forms and read scroll places; a slot combines them
 * with held or failing routes to fix the moment at which something happens. Request counts taken
 * before a tap tell a fresh load from rows that were already there.
 */
#include "support/app/RoomApp.h"
#include "utils/GlobalVars.h"
#include "utils/Texts.h"
#include "views/AdultAuthPage.h"
#include "views/BroadcastSettingPage.h"
#include "views/FavorListPage.h"
#include "views/LiveListPage.h"
#include "views/SettingPage.h"
#include "views/VodListPage.h"

namespace Live = sandbox::Live;

namespace {

const QString adultsOnly = "19금 방송입니다. 성인 인증 후 시청이 가능합니다.";
const QString checkPassed = "본인 인증이 완료 되었습니다.\n로그인후 이용해 주세요.";
// Asked when the back key would leave the program; leaving a room has a question of its own in
// RoomApp.
const QString exitQuestion = "프로그램을 종료하시겠습니까?";
/// The height of a live row, in units of the stage.
constexpr int liveRowHeight = 250;

// Walks through all three steps in order, each button following the fields it submits. The closing
// alert is left for the caller to answer.
void passPhoneCheck(Finger &finger)
{
    finger.fill("bName", "김새내");
    finger.fill("birthday", "19990301");
    finger.tap("btnStep1");
    finger.fill("bNum", "01012345678");
    finger.tap("btnStep2");
    finger.fill("bConfirm", sandbox::phoneCode);
    finger.tap("btnStep3");
}

// Returns right after the tap without waiting for the answer, so callers await the page they
// expect, or hold the login route beforehand. The one password serves every sandbox account used
// here.
void logIn(Finger &finger, const QString &id)
{
    finger.fill("userId", id);
    finger.fill("userPw", "sandbox");
    finger.tap("loginButton");
}

/// The first card of the VOD list's top row.
int topVodCard(const Finger &finger)
{
    constexpr int cardHeight = 640;
    // The origin is subtracted because a Qt Quick list may shift it while rows are loaded or
    // dropped; the difference is the distance from the list's start. A missing view gives -1,
    // which cannot be mistaken for a list at its top.
    const QQuickItem *view = finger.await("listScroller");
    return view ? 2 * int(view->property("contentY").toReal() - view->property("originY").toReal())
                      / cardHeight
                : -1;
}

/// What a caster chooses beyond the stored set-up.
struct SetUp {
    // No price is kept here: fillSetUp picks 10 hearts for every set-up, and expectSetUp checks
    // for the same.
    QString title;
    QString password;
    // The label as it stands on the button, not the letter the app stores: the high quality label,
    // for one, ends up as "H" in GlobalVars.
    QString quality;
};

void fillSetUp(Finger &finger, const SetUp &setUp)
{
    finger.fill("bTitle", setUp.title);
    // Payment is switched on first, then the price list is opened, and only then can a price be
    // picked from it.
    finger.tap("유료");
    finger.tap("bPaid");
    finger.tap("하트 10개");
    finger.fill("bPwdValue", setUp.password);
    finger.tap(setUp.quality);
}

/// The form, on screen, shows what was chosen.
void expectSetUp(TestApp &app, const SetUp &setUp)
{
    Finger finger = app.finger();
    // An empty spinner is awaited along with the page, since the stored set-up is read while the
    // form is already up and could still change the fields.
    AWAIT(app.page<BroadcastSettingPage>() && app.spinner().isEmpty());
    BroadcastForm *form = app.page<BroadcastSettingPage>()->form();
    QCOMPARE(finger.await("bTitle")->property("text").toString(), setUp.title);
    QCOMPARE(finger.find("bPwdValue")->property("text").toString(), setUp.password);
    // The selector yields only an index, so it is turned into its label before being compared with
    // the choice.
    QCOMPARE(form->qualityLabels().value(finger.find("bQuality")->property("selectedIndex").toInt()),
             setUp.quality);
    QCOMPARE(form->bPaid()->label(), "하트 10개");
}

/// Who logs in as viewer after a logout finds the set-up form as it is made afresh, and his own set-up read.
void expectAFreshFormForTheNextUser(TestApp &app)
{
    // Needs a logged-in user and a page from which the live tab can be reached, as it starts with
    // the way to the logout button.
    Finger finger = app.finger();
    finger.tap("라이브");
    finger.tap("mainNaviList");
    finger.tap("logoutButton");
    app.answer("로그아웃을 하시겠습니까?");
    logIn(finger, "viewer");
    // The menu shows the verified mark only once the viewer is logged in; going back earlier would
    // leave the login itself.
    finger.await("인증됨");
    app.pressBack();
    finger.tap("방송하기");
    // The count runs from the start of the app, so the caller must have caused exactly one request
    // before: the first user's read, whether it succeeded or failed. The second is the viewer's
    // own.
    AWAIT(app.page<BroadcastSettingPage>() && app.sandbox.route("repository").count() == 2);
    AWAIT(app.spinner().isEmpty());
    QCOMPARE(finger.await("bTitle")->property("text").toString(), "");
    QCOMPARE(finger.find("bPwdValue")->property("text").toString(), "");
    QCOMPARE(app.page<BroadcastSettingPage>()->form()->camQuality(), "M");
}

/// The record that the start hands to the room.
ChannelRef startedChannel(TestApp &app)
{
    app.finger().tap("btnStart");
    PageStack &stack = app.shell().castNavi();
    expect([&] { return stack.top().id == PageId::BroadcastingViewPage; }, "the room is pushed");
    // The top is checked again because the wait may have failed. An empty record is then returned,
    // so callers can read its fields without meeting a null pointer or a failed any_cast.
    return stack.top().id == PageId::BroadcastingViewPage ? std::any_cast<ChannelRef>(stack.top().data)
                                                          : std::make_shared<ChannelInfo>();
}

/// The row of the live list that shows at its top.
int topLiveRow(const Finger &finger)
{
    const QQuickItem *list = finger.await("listLive");
    // Whole rows only: 1120 units scrolled, divided by 250, give row 4. As with the cards, -1
    // stands for a list that was not found.
    return list
               ? int(list->property("contentY").toReal() - list->property("originY").toReal()) / liveRowHeight
               : -1;
}

} // namespace

/// The ways between the tabs and back: the tab bar, the back key, and the login that stands in the way.
class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void aLoginAfterThePhoneCheckShowsTheFavouritesAgain()
    {
        TestApp app(TestApp::Display::Window);
        // The only favourite is a channel for adults, so playing it leads this unverified user
        // into the phone check.
        app.sandbox.account("newcomer").bookmarks = {"nightbar"};
        app.startAs("newcomer");
        Finger finger = app.finger();

        finger.tap("즐겨찾기");
        AWAIT(app.page<FavorListPage>() && app.spinner().isEmpty());
        finger.tap("play_onoff");
        app.answer(adultsOnly, "인증하기");
        passPhoneCheck(finger);
        app.answer(checkPassed);
        logIn(finger, "newcomer");

        AWAIT(app.page<FavorListPage>());
        // A depth of 1 means that neither the check nor the login page is left on the tab's stack.
        QCOMPARE(app.shell().favorNavi().depth(), 1);
        finger.await("심야포차(nightbar)");
        app.screenshot("navigation-favourites-after-check");
        app.pressBack();
        // Back from the favourites goes to the live tab and must not bring the finished check up
        // again.
        QVERIFY(app.tabs().selectedIndex() == Tab::live && !app.page<AdultAuthPage>());
    }

    void aLoginShowsWhatTheGuestAskedFor()
    {
        {
            // The favourites tab, asked for from the settings.
            TestApp app(TestApp::Display::Window);
            // Each case sits in a block of its own, so the first TestApp is destroyed before the
            // second is made.
            app.start();
            Finger finger = app.finger();
            finger.tap("설정");
            finger.tap("즐겨찾기");
            app.answer(Texts::loginFirst, "로그인");
            logIn(finger, "viewer");
            AWAIT(app.page<FavorListPage>());
            finger.tap("설정");
            AWAIT(app.page<SettingPage>());
            // The login was asked for while the settings tab was open, so that tab's stack must be
            // free of it too.
            QCOMPARE(app.shell().setNavi().depth(), 1);
        }
        {
            // A recording, asked for on the VOD tab.
            TestApp app(TestApp::Display::Window);
            app.start();
            Finger finger = app.finger();
            finger.tap("VOD");
            AWAIT(app.page<VodListPage>() && app.spinner().isEmpty());
            finger.tap(app.sandbox.recording(sandbox::Vod::free).title);
            app.answer(Texts::loginFirst);
            logIn(finger, "viewer");
            AWAIT(app.page<VodListPage>());
            QCOMPARE(app.shell().vodNavi().depth(), 1);
        }
    }

    void theLiveListKeepsItsSortAndItsPlace()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        const Rows *rows = app.page<LiveListPage>()->liveListComponent()->rows();
        // Taken before the tap: ten rows and an empty spinner may already hold for the old order,
        // so only a higher count proves that the sorted list was asked for.
        const int loads = app.sandbox.route("mediaLive").count();
        finger.tap("시청자순");
        AWAIT(app.sandbox.route("mediaLive").count() > loads && app.spinner().isEmpty()
              && rows->count() == 10);
        // Each drag covers four rows, 1000 units. The check below asks for four rows in all, which
        // leaves room for drags that move the list less far than the finger.
        finger.drag("listLive", {0, -4 * liveRowHeight});
        finger.drag("listLive", {0, -4 * liveRowHeight});
        const int topRow = topLiveRow(finger);
        QVERIFY2(topRow >= 4, qPrintable(QString::number(topRow)));

        finger.tap("VOD");
        AWAIT(app.page<VodListPage>());
        finger.tap("라이브");
        AWAIT(app.page<LiveListPage>() && app.spinner().isEmpty());
        // Number 2 is the sort by viewers picked above; the tab change must not put back the
        // default.
        QCOMPARE(app.page<LiveListPage>()->liveListComponent()->sort_num(), 2);
        // Awaited and not compared at once, as the place can be taken up again only when the rows
        // are laid out.
        AWAIT_EQ(topLiveRow(finger), topRow);

        finger.tap(app.sandbox.channel(Live::free).title);
        // Entering has gone far enough once the current channel is set; only then is there a room
        // to leave.
        AWAIT(URLManager::channel_now_data);
        finger.tap("topExitBtn");
        app.answer(RoomApp::exitQuestion);
        AWAIT(app.page<LiveListPage>() && app.spinner().isEmpty());
        QCOMPARE(app.page<LiveListPage>()->liveListComponent()->sort_num(), 2);
        AWAIT_EQ(topLiveRow(finger), topRow);
        app.screenshot("navigation-live-list-kept");

        // The back button of another tab's first page shows a live list made afresh.
        finger.tap("VOD");
        AWAIT(app.page<VodListPage>());
        finger.tap("navigationContentBtn");
        AWAIT(app.page<LiveListPage>() && app.spinner().isEmpty());
        // Depth 2 shows that this live list was pushed on top of the tab's stack, and it must
        // still open with the sort and place of the one before.
        QCOMPARE(app.shell().mainNavi().depth(), 2);
        QCOMPARE(app.page<LiveListPage>()->liveListComponent()->sort_num(), 2);
        AWAIT_EQ(topLiveRow(finger), topRow);
    }

    void theVodAndFavouritesTabsKeepTheirSortPlaceAndFilter()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        // Waits for the room before looking for its exit button. The question is a parameter
        // because a recording and a live channel ask differently.
        const auto leaveRoom = [&](const QString &question) {
            AWAIT(app.room());
            finger.tap("topExitBtn");
            app.answer(question);
        };

        finger.tap("VOD");
        AWAIT(app.page<VodListPage>() && app.spinner().isEmpty());
        finger.tap("조회순");
        const auto vodList = [&] { return app.page<VodListPage>()->vodListComponent(); };
        AWAIT(vodList()->sort_num() == 2 && app.spinner().isEmpty());
        // Drags until two pages of 20 are loaded. The failure check ends the loop when a drag
        // fails, which would otherwise repeat without end.
        while (vodList()->rows()->count() < 40 && !QTest::currentTestFailed())
            finger.drag("listScroller", {0, -1280});
        const int topCard = topVodCard(finger);
        // Card 8 is reached at 2560 units: twice that, divided by the card height of 640, gives 8.
        QVERIFY2(topCard >= 8, qPrintable(QString::number(topCard)));

        app.openRecording(sandbox::Vod::free);
        leaveRoom("VOD 시청을 종료하시겠습니까?");
        AWAIT(app.page<VodListPage>() && app.spinner().isEmpty());
        QCOMPARE(vodList()->sort_num(), 2);
        // Both pages must be back, not just the first 20 cards, or the kept place could lie beyond
        // the end of the list.
        QCOMPARE(vodList()->rows()->count(), 40);
        AWAIT_EQ(topVodCard(finger), topCard);
        app.screenshot("navigation-vod-list-kept");
        finger.tap("라이브");
        finger.tap("VOD");
        AWAIT(app.page<VodListPage>() && app.spinner().isEmpty());
        QCOMPARE(vodList()->sort_num(), 2);
        AWAIT_EQ(topVodCard(finger), topCard);

        finger.tap("즐겨찾기");
        AWAIT(app.page<FavorListPage>() && app.spinner().isEmpty());
        finger.tap("전체");
        const auto favourites = [&] { return app.page<FavorListPage>()->favorListComponent(); };
        // Index 2 is the filter for all favourites, tapped just above; it is expected again after
        // the room and after the change of tabs.
        QCOMPARE(favourites()->filterIndex(), 2);
        app.openChannel(Live::free);
        leaveRoom(RoomApp::exitQuestion);
        AWAIT(app.page<FavorListPage>() && app.spinner().isEmpty());
        QCOMPARE(favourites()->filterIndex(), 2);
        finger.tap("VOD");
        finger.tap("즐겨찾기");
        AWAIT(app.page<FavorListPage>() && app.spinner().isEmpty());
        QCOMPARE(favourites()->filterIndex(), 2);
        app.screenshot("navigation-favourites-kept");
    }

    void aSortPickedAfterAFailedReturnShowsTheTopOfItsOrder_data()
    {
        // Each row names a tab, the route that fills its list, the object name of the scrolling
        // view, and a sort to pick there.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("sort");

        QTest::newRow("live") << "라이브"
                              << "mediaLive"
                              << "listLive"
                              << "최신순";
        QTest::newRow("VOD") << "VOD"
                             << "mediaVod"
                             << "listScroller"
                             << "하트순";
    }

    void aSortPickedAfterAFailedReturnShowsTheTopOfItsOrder()
    {
        QFETCH(QString, tab);
        QFETCH(QString, route);
        QFETCH(QString, view);
        QFETCH(QString, sort);
        TestApp app(TestApp::Display::Window);
        app.startAs("viewer");
        Finger finger = app.finger();
        const auto scrolled = [&] {
            const QQuickItem *list = finger.await(view);
            // A missing view gives -1, which fails both the check for more than 0 and the one for
            // exactly 0.
            return list ? list->property("contentY").toReal() - list->property("originY").toReal() : -1;
        };
        finger.tap(tab);
        AWAIT(finger.find(view) && app.spinner().isEmpty());
        finger.drag(view, {0, -1280});
        QVERIFY(scrolled() > 0);

        finger.tap("설정");
        // The body is no valid record, so the load on returning to the tab fails while a scroll
        // place from the earlier visit is still remembered.
        app.sandbox.route(route).answerNext({.body = "<html>"});
        finger.tap(tab);
        app.answer(Texts::noAnswer);
        // Read after the failed load, so that the wait below can be met only by the request the
        // sort itself sends.
        const int loads = app.sandbox.route(route).count();
        finger.tap(sort);
        AWAIT(app.sandbox.route(route).count() > loads && app.spinner().isEmpty());
        // A remembered place might be applied a moment after the rows arrive. Settling first lets
        // such a late jump show before the position is compared with 0.
        settle();
        QCOMPARE(scrolled(), 0);
    }

    void theSetUpFormKeepsItsChoicesOverTheRoom()
    {
        RoomApp app("caster", TestApp::Display::Window);
        Finger finger = app.finger();
        finger.tap("방송하기");
        AWAIT(app.page<BroadcastSettingPage>() && app.spinner().isEmpty());
        const SetUp setUp{"퇴근길 라이브", "1234", "고화질"};
        fillSetUp(finger, setUp);
        // The record is not needed this time; the start serves only to reach the preview, which is
        // then cancelled.
        startedChannel(app);
        AWAIT(app.room());
        app.pressBack();
        app.answer("방송을 취소하시겠습니까?");
        app.awaitRoomGone();

        expectSetUp(app, setUp);
        app.screenshot("set-up-after-preview");
        // The second start uses the form as it came back, without filling it in again, so the
        // record shows whether the kept choices are really sent and not merely displayed.
        const ChannelRef channel = startedChannel(app);
        QCOMPARE(QStringList({channel->title, channel->isPwd, channel->password}),
                 QStringList({"퇴근길 라이브", "Y", "1234"}));
        QCOMPARE(channel->needCoin, 10);
        QCOMPARE(GlobalVars::vars.quality, "H");
        // The count covers the whole slot, with both starts and the return in between.
        AWAIT_EQ(app.sandbox.route("repository").count(), 3);
    }

    void theSetUpFormKeepsItsChoicesOverTheAgeCheckAndTheLogin()
    {
        {
            // A newcomer, who must prove his age and then log in again.
            TestApp app(TestApp::Display::Window);
            app.startAs("newcomer");
            Finger finger = app.finger();
            finger.tap("방송하기");
            AWAIT(app.page<BroadcastSettingPage>() && app.spinner().isEmpty());
            const SetUp setUp{"첫 방송", "5678", "저화질"};
            fillSetUp(finger, setUp);
            finger.tap("btnStart");
            app.answer("성인 인증 후 방송이 가능합니다.");
            passPhoneCheck(finger);
            app.answer(checkPassed);
            logIn(finger, "newcomer");
            expectSetUp(app, setUp);
            // The phone check ended in a new login, so the broadcast must belong to the user who
            // logged in, with the choices made before it.
            QCOMPARE(startedChannel(app)->casterId, "newcomer");
        }
        {
            // A guest, whose choices outweigh the set-up stored for the one he logs in as.
            TestApp app(TestApp::Display::Window);
            app.start();
            Finger finger = app.finger();
            finger.tap("방송하기");
            // Refusing the login leaves the guest on the form, where he can still fill it in. The
            // same question comes again at the start.
            app.answer("로그인후 방송이 가능합니다. 로그인하시겠습니까?", "취소");
            const SetUp setUp{"손님의 방송", "4321", "고화질"};
            fillSetUp(finger, setUp);
            finger.tap("btnStart");
            app.answer("로그인후 방송이 가능합니다. 로그인하시겠습니까?");
            logIn(finger, "caster");
            // The stored set-up must have been asked for before the form is checked; otherwise the
            // check could pass before the stored values had a chance to overwrite the guest's
            // choices. It also gives the single request that the fresh-form check counts from.
            AWAIT_EQ(app.sandbox.route("repository").count(), 1);
            expectSetUp(app, setUp);

            // Who logs in after him sees his own set-up, not the caster's choices.
            expectAFreshFormForTheNextUser(app);
        }
    }

    void aSetUpWhoseReadFailedIsNotShownToTheNextUser()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("caster");
        Finger finger = app.finger();
        // One failed read: the form stays usable, and the choices typed into it belong to the
        // caster alone. The viewer's read afterwards succeeds.
        app.sandbox.route("repository").answerNext({.status = 500});
        finger.tap("방송하기");
        app.answer("서버와의 연결 상태가 좋지 않습니다.");
        fillSetUp(finger, {"캐스터의 방송", "1234", "고화질"});

        expectAFreshFormForTheNextUser(app);
    }

    void onlyTheUsersTabChoiceMeetsTheGuard()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();

        // From the menu page the same label leads a guest straight to the favourites, while a tap
        // on it in the settings test above raises the login question.
        finger.tap("mainNaviList");
        finger.tap("즐겨찾기");
        AWAIT(app.page<FavorListPage>());
        QCOMPARE(app.alert(), "");
        // The tab index stays on live although the favourites page shows, so the page was opened
        // without a change of tab.
        QCOMPARE(GlobalVars::vars.page_index, Tab::live);
        app.screenshotWithPictures("navigation-favourites-guest");
    }

    void theBackKeyLeavesWhatWaitsForAnAnswer()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("newcomer");
        Finger finger = app.finger();

        // A list's spinner, on its tab.
        app.sandbox.route("mediaVod").hold();
        finger.tap("VOD");
        AWAIT_EQ(app.spinner(), "VOD 목록을 불러오는 중입니다.");
        app.pressBack();
        QVERIFY(app.page<LiveListPage>());
        app.sandbox.route("mediaVod").release();
        AWAIT(app.spinner().isEmpty());
        // The late answer must neither pull the user back to the VOD tab nor raise an alert.
        QCOMPARE(app.tabs().selectedIndex(), Tab::live);
        QCOMPARE(app.alert(), "");

        // A pushed page's spinner.
        finger.tap("설정");
        finger.tap("미인증");
        // Held only now, after the page is open, and before the second step sends its request.
        app.sandbox.route("ownAuthPhone").hold();
        finger.fill("bName", "김새내");
        finger.fill("birthday", "19990301");
        finger.tap("btnStep1");
        finger.fill("bNum", "01012345678");
        finger.tap("btnStep2");
        AWAIT_EQ(app.spinner(), "본인 인증중입니다.");
        app.pressBack();
        QVERIFY(app.page<SettingPage>());
        QCOMPARE(app.spinner(), "");
        app.sandbox.route("ownAuthPhone").release();
        // The held answer must be gone and its effects settled first; checking at once would prove
        // nothing about an answer not yet handled.
        AWAIT_EQ(app.sandbox.route("ownAuthPhone").heldCount(), 0);
        settle();
        QVERIFY(app.page<SettingPage>() && app.alert().isEmpty());

        // The first page of the live tab, reloading.
        finger.tap("라이브");
        AWAIT(app.page<LiveListPage>() && app.spinner().isEmpty());
        app.sandbox.route("mediaLive").hold();
        finger.tap("refleshBtn");
        AWAIT_EQ(app.spinner(), "방송 목록을 불러오는 중입니다.");
        // On the first page of the live tab there is nowhere to go back to, so the key raises the
        // exit question even while the list reloads.
        app.pressBack();
        QCOMPARE(app.alert(), exitQuestion);
        app.answer(exitQuestion, "취소");
        app.sandbox.route("mediaLive").release();
        AWAIT(app.spinner().isEmpty());
    }

    void aPromptGetsTheKeyboardBackFromTheAlertOverIt()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("viewer");
        Finger finger = app.finger();
        finger.tap(app.sandbox.channel(Live::password).title);
        finger.await("inputNum");
        // Typing goes to whatever has the keyboard, without a tap on the field. That is why the
        // second half shows whether the focus came back: "12" and "34" must make "1234".
        finger.type("12");
        app.pressBack();
        app.answer(exitQuestion, "취소");
        finger.type("34");
        QCOMPARE(finger.find("inputNum")->property("text").toString(), "1234");
        app.screenshot("navigation-prompt-after-alert");
    }

    void theBackKeyWaitsForTheSplashToLift()
    {
        TestApp app(TestApp::Display::Window);
        app.sandbox.route("env").hold();
        // The env answer is still held, so the app is launched without waiting for a finished
        // start; the splash has to be up when the key is pressed.
        app.launch();
        AWAIT(app.sandbox.route("env").heldCount() == 1);
        QVERIFY(app.shell().isSplashShown());
        app.pressBack();
        app.sandbox.route("env").release();
        AWAIT(!app.shell().isStartingUp() && app.spinner().isEmpty());
        settle();
        // The press made under the splash must be dropped, not kept and carried out once the
        // splash lifts.
        QCOMPARE(app.alert(), "");

        // The same key works as usual now, which shows that it was ignored only for the time of
        // the splash.
        app.pressBack();
        app.answer(exitQuestion, "취소");
    }

    void theBackKeyLeavesALoginThatWaits()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();
        finger.tap("설정");
        finger.tap("loginPrompt");
        // Held after the login page is opened and before the form is sent, so that the back key
        // meets a login still under way.
        app.sandbox.route("login").hold();
        logIn(finger, "viewer");
        AWAIT_EQ(app.spinner(), Texts::loggingIn);
        app.pressBack();
        QVERIFY(app.page<SettingPage>());
        QCOMPARE(app.spinner(), "");

        // Its late answer meets no page, and logs nobody in behind the user's back.
        app.sandbox.route("login").release();
        AWAIT_EQ(app.sandbox.route("login").heldCount(), 0);
        settle();
        QVERIFY(app.page<SettingPage>() && app.alert().isEmpty());
        // The sandbox accepts this login, but the user has left the page, so its answer must not
        // change who is logged in.
        QVERIFY(!URLManager::isLoggedIn());
        finger.await("loginPrompt");
    }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
