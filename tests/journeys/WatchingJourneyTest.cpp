/*
 * Drives the viewer's room by taps, against a sandbox in which the tests also play the caster, the
 * administrator and the servers. Most of them enter a channel through the list and go on when the
 * current channel, the chat and the picture have all followed. To act in the gap between a request
 * and its answer, a test holds a route or stalls the chat server, makes sure that the request is
 * waiting, taps on, and then releases or resumes. What was asked and paid is read afterwards from
 * the requests and accounts of the sandbox.
 */
#include "components/popup/HeartPopUpMobile.h"
#include "support/app/RoomApp.h"

namespace Live = sandbox::Live;
namespace Vod = sandbox::Vod;

/// A viewer's ways through the broadcast room, with real taps.
class WatchingJourneyTest : public QObject
{
    Q_OBJECT

    static void enter(RoomApp &app, const QString &code)
    {
        // Taps the title in a list, so one that shows the channel has to be on screen. The main
        // list and the list inside the room serve alike.
        app.finger().tap(app.sandbox.channel(code).title);
        awaitChannel(app, code);
    }

    /// The actions and channels of the "dealLive" requests so far.
    static QStringList deals(RoomApp &app)
    {
        // Gives lines such as "watch" or "spon" with the channel's code, in the order of the
        // requests. Tests compare the complete list, so a request too many fails them as surely as
        // a missing one.
        QStringList deals;
        for (const sandbox::Request &request : app.sandbox.route("dealLive").requests())
            deals << request.fields["param[action]"].toText() + ' '
                         + request.fields["param[mediaCode]"].toText();
        return deals;
    }

    static void awaitChannel(RoomApp &app, const QString &code)
    {
        // The channel is checked first: during a switch the old room's chat and picture could
        // still satisfy the two waits that follow. The pointer is null while no channel is open.
        expect([&] { return URLManager::channel_now_data && URLManager::channel_now_data->idx == code; },
               "the room is on " + code);
        app.awaitChat();
        app.awaitMovingPictures();
    }

private slots:
    void watchesChatsAndLeaves()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        finger.await("하늘소리(haneul)");
        app.sandbox.makeSmallTalk(Live::free, 8);
        // The tags have to appear as they were typed; treated as markup, they would vanish from
        // the text that is awaited.
        app.sandbox.casterOf(Live::free).say("어서 오세요, <b>반가워요</b>");
        finger.await("어서 오세요, <b>반가워요</b>");
        finger.fill("inputText", "안녕하세요!");
        finger.pressKey(Qt::Key_Return);
        finger.await("안녕하세요!");
        QCOMPARE(app.chatRoom().texts().last(), "안녕하세요!");
        // The record that the chat server keeps of the user must not contain the key of his
        // session.
        QVERIFY(!app.chatRoom().member("viewer")["userPage"].toText().contains(URLManager::sessionKey()));
        app.screenshot("room-viewer");

        finger.tap("recommendBtn");
        finger.await("구경꾼님께서 추천 하셨습니다!");
        // With the bookmarks cleared, the tap adds one, whatever the account held before.
        app.sandbox.account("viewer").bookmarks.clear();
        finger.tap("bookmarkBtn");
        app.answer("즐겨찾기에 추가 했습니다.", "OK");
        finger.tap("heartBtn");
        finger.fill("inputNum", "10");
        app.screenshot("room-heart");
        finger.tap("보내기");
        app.answer("하트 10개를 후원 하시겠습니까?");
        finger.await("구경꾼님께서 10개를 후원 하셨습니다.");

        // No window of the flood guard ends meanwhile.
        app.clock.setMode(TestClock::Mode::Frozen);
        // Six equal lines at one frozen instant: however slowly the test runs, no time passes
        // between them for the guard.
        for (int line = 0; line < 6; ++line) {
            finger.fill("inputText", "ㅋ");
            finger.tap("sendButton");
        }
        app.clock.setMode(TestClock::Mode::Running);
        finger.await("도배 방지를 위해 30초간 채팅을 금지합니다.");

        finger.tap("viewCnt");
        finger.tap("감자도리(gamja)");
        // An ordinary viewer may report another but not throw him out, so the menu has to offer
        // the one and lack the other.
        QVERIFY(finger.sees("report") && !finger.sees("kickout"));
        app.screenshot("room-viewer-menu");
        finger.tap("report");
        finger.fill("subject", "욕설");
        finger.fill("contents", "채팅에서 욕을 합니다");
        finger.tap("신고하기");
        AWAIT_EQ(app.sandbox.route("police").count(), 1);
        // The report names the user by his number, not by the chat name that was tapped.
        QCOMPARE(app.sandbox.route("police").lastFields()["param[set][toUserIdx]"].toInt(),
                 app.sandbox.account("gamja").idx);
        // The back key is meant for this alert. Pressed before it shows, the key would go to
        // whatever lies beneath.
        AWAIT(!app.alert().isEmpty());
        app.pressBack();

        finger.tap("topExitBtn");
        // Both exit buttons raise the same question. Refusing it at the first has to leave the
        // room usable, or the second could not be tried.
        app.answer(RoomApp::exitQuestion, "취소");
        finger.tap("bottomExitBtn");
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();
    }

    void aLineAtItsLimitKeepsWholeCharacters()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        const QString emoji = "😀";
        const QString almostFull(199, 'a');

        // The emoji is the 200th character, though the 201st unit of its encoding.
        finger.fill("inputText", almostFull + emoji);
        // A limit that counts units of UTF-16 would see 201 here and cut the emoji's pair in half.
        QCOMPARE(finger.find("inputText")->property("text").toString(), almostFull + emoji);
        finger.tap("sendButton");
        // The line has to arrive whole as well, so the limit must not cut it again on its way out.
        AWAIT_EQ(app.chatRoom().texts().last(), almostFull + emoji);

        // Typed into the middle of a line, it fits, and what comes after it does not.
        finger.fill("inputText", QString(198, 'a') + 'b');
        // 198 letters and the "b" make 199 characters. With the cursor before the "b", the emoji
        // is the 200th and fits, the "c" would be the 201st and is dropped, and the "b" behind the
        // cursor stays.
        finger.pressKey(Qt::Key_Left);
        finger.type(emoji + 'c');
        QCOMPARE(finger.find("inputText")->property("text").toString(), QString(198, 'a') + emoji + 'b');
    }

    void theChatInputGetsTheKeyboardBackFromTheExitQuestion()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        finger.tap("inputText");
        finger.type("ab");
        app.pressBack();
        app.answer(RoomApp::exitQuestion, "취소");
        // Typed without another tap on the input, so "abcd" comes about only if the focus has
        // returned by itself, with the cursor still at the end.
        finger.type("cd");
        QCOMPARE(finger.find("inputText")->property("text").toString(), "abcd");
    }

    void theRoomFollowsTurnsTheKeyboardAndABlind()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        app.sandbox.makeSmallTalk(Live::free, 14);
        // Measured afresh at each call. The full height below is the upright one without a
        // keyboard, and the later comparisons rest on it, so it is taken before anything moves.
        const auto chatHeight = [&] { return app.room()->screen()->geometry().chat.height(); };
        const int fullHeight = chatHeight();

        finger.tap("inputText");
        app.device.showSoftKeyboard(1150);
        // The heights are compared at once and not awaited, so the clock is first moved past the
        // change.
        app.clock.advance(500ms);
        QCOMPARE(chatHeight(), 1150 - 75);
        QVERIFY(!finger.sees("topArea") && !finger.sees("bottomArea") && !finger.sees("middleButtonBar"));
        app.screenshot("room-keyboard");
        app.device.hideSoftKeyboard();
        app.clock.advance(1s);
        QVERIFY(!finger.sees("topArea") && finger.sees("bottomArea"));
        // The bottom area is back but the top bar stays hidden, and the chat has its height in
        // addition. The tap on the background brings the bar back and the chat to its first
        // height.
        QCOMPARE(chatHeight(), fullHeight + RoomGeometry::topBarHeight);
        finger.tap("background");
        QCOMPARE(chatHeight(), fullHeight);

        // The list is chosen before the turn, because landscape has to show the chat without the
        // strip whichever tab was open.
        finger.tap("방송목록");
        app.device.turn(Orientation::RotatedLeft);
        finger.await("chatComponent");
        QVERIFY(!finger.sees("middleButtonBar"));
        app.screenshot("room-landscape");
        finger.tap("viewCnt");
        app.screenshot("room-landscape-viewers");
        finger.tap("viewCnt");

        finger.tap("chatDown");
        // Shrunk to 64, the chat loses its input too. The turn to upright below undoes this
        // without a tap on any button.
        QCOMPARE(chatHeight(), 64);
        QVERIFY(!finger.sees("bottomArea") && !finger.sees("inputText"));
        app.screenshot("room-small-chat");
        app.device.turn(Orientation::Upright);
        QCOMPARE(chatHeight(), fullHeight);
        QVERIFY(finger.sees("bottomArea") && finger.sees("inputText"));

        // The input has the focus when the blind comes, so the text typed afterwards would reach
        // it if the blind did not stop it.
        finger.tap("inputText");
        app.sandbox.administrator(Live::free).blind();
        finger.await("blindGroup");
        finger.type("안 보여요");
        QCOMPARE(app.chat().inputText(), "");
        finger.tap("방송목록");
        QVERIFY(!finger.sees("chatComponent"));
        // The tap on the list's tab has no effect under the blind: the strip stays at its first
        // entry.
        QCOMPARE(finger.find("middleButtonBar")->property("selectedIndex"), 0);
        finger.tap("broRotationIconBtn");
        app.screenshot("room-blind");
        finger.tap("broRotationIconBtn");
        app.device.turn(Orientation::RotatedRight);
        app.screenshot("room-blind-landscape");
        app.sandbox.administrator(Live::free).blind(false);
        finger.await("관리자에 의해 블라인드 해제 되었습니다.");
        QVERIFY(!finger.sees("blindGroup"));
    }

    void switchesFromBothLists()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        // Kept for comparison after two switches, which have to reuse this page and not build
        // another.
        const BroadcastingViewPage *room = app.room();

        finger.tap("방송목록");
        finger.await(app.sandbox.channel(Live::second).title);
        app.screenshotWithPictures("room-live-list");
        enter(app, Live::second);
        finger.await("chatComponent");
        QCOMPARE(seen(room->caster_name()), "먹보형(mukbo)");
        // A switch also has to leave the old chat, or the user would be counted in two rooms.
        QVERIFY(!app.sandbox.room(Live::free).memberIds().contains("viewer"));

        finger.tap("즐겨찾는 BJ");
        finger.await("하늘소리(haneul)");
        app.screenshotWithPictures("room-favourites");
        finger.tap("하늘소리(haneul)");
        awaitChannel(app, Live::free);
        QCOMPARE(app.room(), room);
        QCOMPARE(room->broad_title(), app.sandbox.channel(Live::free).title);
        // Three channels have been opened by now. One remaining peer shows that each switch closed
        // the media connection before it.
        QCOMPARE(app.sandbox.mediaServer().rtmp().peers().size(), 1);
    }

    void theRoomCountsAsManyAsItsRow()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        // The row's count before the entry. The user's own entry turns 243 into 244, in the room
        // and in its list alike.
        finger.await("243/500");
        enter(app, Live::second);
        // With the user.
        finger.await("244/500");
        finger.tap("방송목록");
        finger.await("244/500");
    }

    void anEntryIsAnsweredWhereverTheUserHasGone()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        sandbox::Route &dealLive = app.sandbox.route("dealLive");
        sandbox::Route &dealVod = app.sandbox.route("dealVod");
        const int hearts = app.sandbox.account("viewer").hearts;
        // The route is held only when the question of the price is up, so the one request that
        // waits is the one that the answer sends. The user is then free to wander off before it is
        // granted.
        const auto agreeOnAStalledServer = [&](sandbox::Route &deals, const QString &title,
                                               const QString &price) {
            finger.tap(title);
            AWAIT_EQ(app.alert(), price);
            deals.hold();
            app.answer(price);
            AWAIT_EQ(deals.heldCount(), 1);
        };

        agreeOnAStalledServer(dealLive, app.sandbox.channel(Live::charged).title,
                              "유료 방송입니다.\n하트 10개를 후원하고 입장 하시겠습니까?");
        finger.tap("VOD");
        finger.tap(app.sandbox.recording(Vod::free).title);
        // While one entry is out, a second is turned down, even from another tab.
        app.answer("방송 입장 중 입니다.");
        dealLive.release();
        awaitChannel(app, Live::charged);
        // The grant brings the user back to the live tab, though he was among the recordings when
        // it came.
        QCOMPARE(app.tabs().selectedIndex(), Tab::live);
        QCOMPARE(app.sandbox.account("viewer").hearts, hearts - 10);
        finger.tap("bottomExitBtn");
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();

        finger.tap("VOD");
        agreeOnAStalledServer(dealVod, app.sandbox.recording(Vod::priced).title,
                              "하트 30개로 이 VOD를 구매 하시겠습니까?");
        finger.tap("즐겨찾기");
        dealVod.release();
        app.awaitMovingPictures();
        QCOMPARE(app.tabs().selectedIndex(), Tab::vod);
        // The room has to lie on the stack of the recordings' tab and not on that of the tab where
        // the user was waiting.
        QVERIFY(app.room() && &app.room()->navigator() == &app.tabs().stack(Tab::vod));
        // 10 for the channel and 30 for the recording: each price was taken once.
        QCOMPARE(app.sandbox.account("viewer").hearts, hearts - 40);
        finger.tap("bottomExitBtn");
        app.answer("VOD 시청을 종료하시겠습니까?");
        app.awaitRoomGone();

        // Refusals are told, and the store is offered; an offer to pay would need the list.
        const auto refusedOnAStalledServer = [&](const QString &code, const QString &message) {
            // The code picks the channel, and the message decides who refuses. With a message, the
            // held request is refused by hand when it is released; without one, the answer is left
            // to the sandbox, as for the channel that is for fans.
            finger.tap("라이브");
            dealLive.hold();
            if (!message.isEmpty())
                dealLive.refuseNext(message, code);
            finger.tap(app.sandbox.channel(code == "needFan" ? Live::fan : Live::second).title);
            AWAIT_EQ(dealLive.heldCount(), 1);
            finger.tap("설정");
            dealLive.release();
        };
        refusedOnAStalledServer("fail", "방송 정보가 변경되었습니다.");
        app.answer("방송 정보가 변경되었습니다.");
        refusedOnAStalledServer("needCoinPurchase", "하트가 부족합니다.");
        app.answer("하트가 부족합니다.");
        // The lack of hearts is the one refusal here that opens an address outside the app.
        QCOMPARE(app.device.openedUrls.size(), 1);
        refusedOnAStalledServer("needFan", {});
        app.awaitAnswers();
        // An alert that must not come cannot be awaited, so the app gets time to show it before
        // its absence is checked.
        settle();
        QCOMPARE(app.alert(), "");
        QCOMPARE(app.tabs().selectedIndex(), Tab::settings);
        QVERIFY(!URLManager::channel_now_data);
    }

    void nothingIsPaidToTheChannelThatIsBeingLeft()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        sandbox::Route &dealLive = app.sandbox.route("dealLive");
        enter(app, Live::free);
        finger.tap("방송목록");
        // Held before the tap, so that the switch is asked for but not granted while the old room
        // still takes a payment.
        dealLive.hold();
        finger.tap(app.sandbox.channel(Live::second).title);
        AWAIT_EQ(dealLive.heldCount(), 1);
        finger.tap("heartBtn");
        finger.fill("inputNum", "10");
        finger.tap("보내기");
        // The question is left unanswered on purpose: it belongs to the old channel, and the
        // switch has to withdraw it.
        AWAIT_EQ(app.alert(), "하트 10개를 후원 하시겠습니까?");

        // The old chat is slow to let the user go.
        app.sandbox.chatServer().stall();
        dealLive.release();
        AWAIT(!app.popup<HeartPopUpMobile>() && app.alert().isEmpty());
        // Between the two channels a heart, a recommendation or a bookmark would have no certain
        // receiver, so the taps must not open anything.
        for (const char *button : {"heartBtn", "recommendBtn", "bookmarkBtn"})
            finger.tap(finger.find(button));
        QVERIFY(!app.popup<HeartPopUpMobile>() && app.alert().isEmpty());
        app.screenshot("room-switching");
        app.sandbox.chatServer().resume();

        awaitChannel(app, Live::second);
        finger.tap("heartBtn");
        finger.fill("inputNum", "10");
        finger.tap("보내기");
        app.answer("하트 10개를 후원 하시겠습니까?");
        finger.await("구경꾼님께서 10개를 후원 하셨습니다.");
        // The one payment names the second channel. A "spon" for the first would mean that the
        // withdrawn question had still been carried out.
        QCOMPARE(deals(app),
                 QStringList({"watch " + Live::free, "watch " + Live::second, "spon " + Live::second}));
    }

    void anExitOutranksASwitchUnderWay()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        sandbox::Route &dealLive = app.sandbox.route("dealLive");
        // Returns while the request for the other channel is still waiting, so the caller decides
        // when the grant arrives.
        const auto chooseInTheRoom = [&](const QString &code) {
            finger.tap("방송목록");
            dealLive.hold();
            finger.tap(app.sandbox.channel(code).title);
            AWAIT_EQ(dealLive.heldCount(), 1);
        };
        // The old chat is slow to let the user go, so that each answer comes while he is leaving.
        const auto leaveSlowly = [&](const std::function<void()> &meanwhile) {
            finger.tap("bottomExitBtn");
            // Stalled before the question is answered, because the answer starts the leaving that
            // is to hang.
            app.sandbox.chatServer().stall();
            app.answer(RoomApp::exitQuestion);
            meanwhile();
            app.sandbox.chatServer().resume();
        };

        // A grant for a room that is being left opens the channel that was chosen once that room has gone.
        enter(app, Live::free);
        // Turns null when the page is destroyed, which tells a new room from the old one reused.
        const QPointer<BroadcastingViewPage> left = app.room();
        chooseInTheRoom(Live::second);
        leaveSlowly([&] {
            dealLive.release();
            app.awaitAnswers();
        });
        AWAIT(!left);
        awaitChannel(app, Live::second);
        QVERIFY(app.room() && &app.room()->navigator() == &app.tabs().stack(Tab::live));
        // The list and one room above it; the old room must not have stayed in between.
        QCOMPARE(app.tabs().stack(Tab::live).depth(), 2);

        // When the switch has begun, leaving ends it.
        chooseInTheRoom(Live::free);
        app.sandbox.chatServer().stall();
        dealLive.release();
        // The buttons go dead when the switch begins. An exit before that moment would be the
        // first case once more.
        AWAIT(!app.room()->buttonActivity());
        finger.tap("bottomExitBtn");
        app.answer(RoomApp::exitQuestion);
        app.sandbox.chatServer().resume();
        app.awaitRoomGone();
        app.awaitAnswers();
        settle();
        QVERIFY(!app.room() && !URLManager::channel_now_data);
        QCOMPARE(app.alert(), "");
        // The last channel was asked for and granted, yet no room came of it: the exit won.
        QCOMPARE(deals(app),
                 QStringList({"watch " + Live::free, "watch " + Live::second, "watch " + Live::free}));
    }

    void theHeartPopUpCanBeLeftWhileItsPaymentIsOut()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        sandbox::Route &dealLive = app.sandbox.route("dealLive");
        enter(app, Live::free);
        const int hearts = app.sandbox.account("viewer").hearts;
        // The hold comes between the question and its answer, so the waiting request is the
        // payment itself. The pop-up is still open on return.
        const auto payOnAStalledServer = [&](int count) {
            finger.tap("heartBtn");
            finger.fill("inputNum", QString::number(count));
            finger.tap("보내기");
            dealLive.hold();
            app.answer(QString("하트 %1개를 후원 하시겠습니까?").arg(count));
            AWAIT_EQ(dealLive.heldCount(), 1);
        };

        payOnAStalledServer(10);
        app.screenshot("room-heart-paying");
        finger.tap("취소");
        AWAIT(!app.popup<HeartPopUpMobile>());
        // Taken before the release: the payment's answer has to make the app ask for the account
        // once more, even though the pop-up that paid is gone.
        const int infos = app.sandbox.route("info").count();
        dealLive.release();
        AWAIT_EQ(app.sandbox.route("info").count(), infos + 1);
        QCOMPARE(app.sandbox.account("viewer").hearts, hearts - 10);
        QCOMPARE(app.alert(), "");

        // The pop-up is closed when this refusal arrives, so the message has to reach the user as
        // an alert of its own.
        dealLive.refuseNext("지금은 후원할 수 없습니다.");
        payOnAStalledServer(20);
        finger.tap("취소");
        dealLive.release();
        app.answer("지금은 후원할 수 없습니다.");

        payOnAStalledServer(5);
        finger.tap("하트 구매");
        // Declining the way to the store closes the pop-up but neither the room nor the payment
        // that is on its way.
        app.answer("하트 구매페이지로 이동합니다.\n구매페이지 이동 시 방송(시청)이 종료됩니다.", "취소");
        QVERIFY(!app.popup<HeartPopUpMobile>());
        dealLive.release();
        // 10 and 5 were paid, 15 together; the refused 20 must not show in the account.
        AWAIT_EQ(app.sandbox.account("viewer").hearts, hearts - 15);
        QVERIFY(app.room() && app.device.openedUrls.isEmpty());
    }

    void aForcedCloseTakesTheExitQuestionAlong()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        finger.tap("bottomExitBtn");
        // The question stays open, so that the kick arrives on top of it.
        AWAIT_EQ(app.alert(), RoomApp::exitQuestion);
        app.sandbox.casterOf(Live::free).kick("viewer");
        app.answer("방송에서 강제 퇴장 당하셨습니다.");
        app.awaitRoomGone();
        // With the notice answered, the exit question must not come up again from beneath it.
        QCOMPARE(app.alert(), "");
        enter(app, Live::second);
    }

    void aDroppedChatEndsTheRoomInEitherOrientation_data()
    {
        QTest::addColumn<Orientation>("orientation");
        QTest::newRow("upright") << Orientation::Upright;
        QTest::newRow("landscape") << Orientation::RotatedLeft;
    }

    void aDroppedChatEndsTheRoomInEitherOrientation()
    {
        QFETCH(Orientation, orientation);
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        app.device.turn(orientation);
        // The input has the focus and an unsent line when the chat drops, which must not keep the
        // notice from showing.
        finger.tap("inputText");
        finger.type("들리세요?");
        // The focus on the input must not have turned the screen back.
        QCOMPARE(app.device.shownOrientation, orientation);
        app.sandbox.chatServer().cutAll();
        finger.await("채팅서버 접속 장애로 방송이 종료 됩니다.");
        app.screenshot(orientation == Orientation::Upright ? "room-chat-dropped"
                                                           : "room-chat-dropped-landscape");
        app.answer("채팅서버 접속 장애로 방송이 종료 됩니다.");
        app.awaitRoomGone();
        // The connections were cut but the server still runs, so the same channel has to open
        // again.
        enter(app, Live::free);
    }

    /// A line typed before the chat is in stays in the input until it can go out.
    void aLineThatCannotGoYetStaysInTheInput()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        // Stalled before the tap on the channel, so the pictures arrive while the chat is still
        // not in.
        app.sandbox.chatServer().stall();
        finger.tap(app.sandbox.channel(Live::free).title);
        app.awaitMovingPictures();
        finger.tap("inputText");
        finger.type("들리세요?");
        finger.tap("sendButton");
        // Gives a wrong sending or clearing the time to happen before the input is read.
        settle();
        QCOMPARE(app.chat().inputText(), "들리세요?");

        app.sandbox.chatServer().resume();
        app.awaitChat();
        finger.tap("sendButton");
        // The second tap sends what was kept, without any typing in between; the input is emptied
        // only now.
        AWAIT(app.chatRoom().texts().contains("들리세요?"));
        QCOMPARE(app.chat().inputText(), "");
    }

    void eachTapOfARoomListsTabReloadsIt()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        const sandbox::Route &mediaLive = app.sandbox.route("mediaLive");
        for (const auto &[tab, row] : {std::pair("방송목록", app.sandbox.channel(Live::second).title),
                                       std::pair("즐겨찾는 BJ", QString("먹보형(mukbo)"))}) {
            finger.tap(tab);
            finger.await(row);
            // Counted once the row shows, so the load of the first tap is already included. The
            // second tap, on a tab that is open, then has to add exactly one.
            const int loads = mediaLive.count();
            finger.tap(tab);
            AWAIT_EQ(mediaLive.count(), loads + 1);
            finger.await(row);
        }
    }

    void aBlindEndsOnTheChat()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        enter(app, Live::free);
        const QString listed = app.sandbox.channel(Live::second).title;
        // Looked up anew at each call; 0 is the chat's place on the strip.
        const auto strip = [&] { return finger.find("middleButtonBar")->property("selectedIndex").toInt(); };

        finger.tap("즐겨찾는 BJ");
        finger.await("먹보형(mukbo)");
        app.sandbox.administrator(Live::free).blind();
        finger.await("blindGroup");
        app.sandbox.administrator(Live::free).blind(false);
        finger.await("관리자에 의해 블라인드 해제 되었습니다.");
        // The favourites were open when the blind came. Once it is lifted, the strip stands on the
        // chat and not on them.
        QCOMPARE(strip(), 0);

        finger.tap("방송목록");
        finger.await(listed);
        app.sandbox.administrator(Live::free).blind();
        finger.await("blindGroup");
        // Under the blind neither a tap on the picture nor one on the tab may bring the list back,
        // and the turns below must not do so either.
        finger.tap("background");
        QCOMPARE(strip(), 0);
        QVERIFY(!finger.sees(listed));
        app.screenshot("room-blind-after-list");
        finger.tap("방송목록");
        QVERIFY(strip() == 0 && !finger.sees(listed));
        app.device.turn(Orientation::RotatedLeft);
        app.screenshot("room-blind-after-list-landscape");
        app.device.turn(Orientation::Upright);
        app.sandbox.administrator(Live::free).blind(false);
        finger.await("관리자에 의해 블라인드 해제 되었습니다.");
    }

    void buysARecordingAndWatchesAnotherToItsEnd()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        Finger finger = app.finger();
        app.selectTab(Tab::vod);
        finger.tap(app.sandbox.recording(Vod::priced).title);
        app.answer("하트 30개로 이 VOD를 구매 하시겠습니까?");
        app.awaitMovingPictures();
        // The reference is still used after the change to the other recording, which takes place
        // in the same room.
        RecordingPlayback &recording = *app.room()->recording();

        finger.tap("playBtn");
        AWAIT(recording.isPaused());
        // The time is read a second after the pause was seen, then compared five seconds later: a
        // playback that still ran would show five more.
        app.clock.advance(1s);
        const QString pausedAt = recording.playTime();
        app.clock.advance(5s);
        QCOMPARE(recording.playTime(), pausedAt);
        QVERIFY(pausedAt.endsWith(" / 03:00"));

        finger.tap("playBtn");
        AWAIT(!recording.isPaused());
        finger.tap("playerSeek");
        // The tap lands in the middle of the bar, 500 of 1000, which is 90 of the 180 seconds. The
        // tolerance of 20 is worth 3.6 seconds, so the stream has to be past 85 below.
        QVERIFY2(std::abs(recording.vodProgressValue() - 500) < 20, qPrintable(recording.playTime()));
        app.awaitMovingPictures();
        // The stream's own time shows that the player has really jumped and not just the slider.
        QVERIFY(*app.room()->player()->streamTime() > 85s);
        finger.await(app.sandbox.recording(Vod::brief).title);
        app.screenshot("room-recording");

        app.device.turn(Orientation::RotatedRight);
        app.screenshot("room-recording-landscape");
        finger.tap("background");
        QVERIFY(!finger.sees("topArea") && !finger.sees("playBtn") && !finger.sees("bottomArea"));
        // The controls were hidden by a tap in landscape; upright has to show them again without
        // another.
        app.device.turn(Orientation::Upright);
        QVERIFY(finger.sees("playBtn") && finger.sees("bottomArea"));

        finger.tap(app.sandbox.recording(Vod::brief).title);
        AWAIT_EQ(app.room()->broad_title(), app.sandbox.recording(Vod::brief).title);
        app.playUntil([&] { return !app.alert().isEmpty(); }, "the recording ends");
        QCOMPARE(recording.playTime(), "00:04 / 00:04");
        app.answer("재생이 종료 되었습니다.");
        app.awaitRoomGone();
    }

    void aOneToOneViewerIsToldHisTimeAndHearts()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        // Frozen before the channel opens, so that the time that is charged passes only where the
        // test advances it.
        app.clock.setMode(TestClock::Mode::Frozen);
        app.openChannel(Live::oneToOne);
        app.awaitChat();
        AWAIT_EQ(app.room()->player()->useMoney(), 5);
        app.awaitAnswers();
        // The first 5 hearts are taken at the entry. By 31 seconds a second charge has fallen due,
        // which makes 10; the closing message has to name the same time and sum.
        app.clock.advance(31s);
        AWAIT_EQ(app.room()->player()->useMoney(), 10);

        app.sandbox.casterOf(Live::oneToOne).leave();
        app.answer(
            "방송이 종료 되었습니다.\n 방송 진행 시간은 00:00:31입니다.\n 소진된 하트수는 10개 입니다.");
        app.awaitRoomGone();
    }

    void aOneToOneViewerSeesBothPictures()
    {
        RoomApp app("viewer", TestApp::Display::Window);
        app.openChannel(Live::oneToOne);
        app.awaitChat();
        app.finger().tap("camChangeBtn");
        // The list holds a single camera, so the change has closed the one that was open before.
        QCOMPARE(app.device.capture.openCameras(), QList{1});
        app.sandbox.casterOf(Live::oneToOne).say("어서 오세요. 카드를 한 장 골라 보세요.");
        // The caster's picture and the viewer's own; a plain channel would not need the second.
        AWAIT_EQ(app.room()->videoContainer()->videos()->count(), 2);
        app.awaitMovingPictures();
        app.finger().await("어서 오세요. 카드를 한 장 골라 보세요.");
        app.screenshot("room-one-to-one");
    }
};

QTEST_MAIN(WatchingJourneyTest)
#include "WatchingJourneyTest.moc"
