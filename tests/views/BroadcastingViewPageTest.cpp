/*
 * Runs the app in a viewing room against sandboxed servers and checks how the room opens, turns,
 * switches and, above all, ends. The room tests share one path: a RoomApp is built for a named
 * user, a channel or recording is opened, the test waits until chat or pictures are there, and
 * only then does it act as caster, administrator, server or device. The expected dialog is then
 * met with answer, and awaitRoomGone closes most paths that leave. Delays are covered by advancing
 * the app's test clock, so conditions that depend on other threads or servers are awaited, not
 * compared at once.
 */
#include "configure/Config.h"
#include "events/AppStage.h"
#include "services/AppService.h"
#include "support/app/RoomApp.h"
#include "utils/SharedObj.h"

#include <QScopedValueRollback>
#include <QSignalSpy>

namespace Live = sandbox::Live;
namespace Vod = sandbox::Vod;
using Deed = std::function<void(sandbox::Sandbox &)>;
// A data column carries its values in a QVariant, so the function type has to be known as a
// metatype.
Q_DECLARE_METATYPE(Deed)

/// The room of a viewer, without a window.
class BroadcastingViewPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an act on the server side with the exact text the viewer must then read.
    void eachCloseReasonGivesItsMessageAndLeaves_data()
    {
        QTest::addColumn<Deed>("deed");
        QTest::addColumn<QString>("message");
        // The lambda keeps only the pointer to the action, which is fine for the string literals
        // passed below because they outlive every row.
        const auto kick = [](const char *action) -> Deed {
            return [action](auto &service) { service.casterOf(Live::free).kick("viewer", action); };
        };
        const auto order = [](const char *action) -> Deed {
            return [action](auto &service) { service.administrator(Live::free).order("viewer", action); };
        };
        // Taking a Deed here converts each lambda before it is streamed. The stream operator
        // deduces its type, and a bare lambda would not match the column's type.
        const auto row = [](const char *name, const Deed &deed, const QString &message) {
            QTest::newRow(name) << deed << message;
        };
        row(
            "casterClose", [](auto &service) { service.casterOf(Live::free).leave(); },
            "방송이 종료 되었습니다.");
        row(
            "adminClose", [](auto &service) { service.administrator(Live::free).stop(); },
            "관리자에 의해 방송이 중단 되었습니다.");
        row("kickoutClose", kick("kickOut"), "방송에서 강제 퇴장 당하셨습니다.");
        row("bugKickoutClose", kick("bugKickOut"), "부정접속으로 강제 퇴장 당하셨습니다.");
        row("heartKickoutClose", kick("heartKickOut"), "부정적인 하트사용으로 강제 퇴장 당하셨습니다.");
        row("userFlick", order("userFlick"), "채팅서버 접속 장애로 방송이 종료 됩니다.");
        row("userUpdate", order("userUpdate"), "방송정보 변경으로 인해 시청이 종료 되었습니다.");
    }

    // The room must end from outside even when the user has something open in it, and must leave
    // nothing behind but the page that was there before.
    void eachCloseReasonGivesItsMessageAndLeaves()
    {
        QFETCH(Deed, deed);
        QFETCH(QString, message);
        RoomApp app("viewer");
        // Gives the tab a page below the room, so that the last comparison can tell a return to it
        // from a fall back to the tab's first page.
        app.push(PageId::ItemPage);
        app.openChannel(Live::free);
        app.awaitChat();
        // Both calls come before the deed, so that whatever they put up is already there when the
        // room is closed; the check for a remaining Popup covers them.
        app.chat().heartPopupHandler();
        app.room()->broadCastExit();

        deed(app.sandbox);
        app.answer(message);
        app.awaitRoomGone();
        QVERIFY(!app.popup<Popup>());
        QCOMPARE(app.alert(), "");
        QCOMPARE(app.tabs().selectedStack().top().id, PageId::ItemPage);
    }

    void aMissingStreamClosesTheRoom()
    {
        RoomApp app("viewer");
        // The catalogue knows no stream, whatever name is asked for.
        app.sandbox.mediaServer().setCatalogue([](const QString &) { return std::nullopt; });
        app.openRecording(Vod::free);
        app.answer("해당 방송을 찾을 수 없습니다.");
        app.awaitRoomGone();
    }

    // Covers both ends of a one-to-one in a single app, so the second half also shows that a
    // refused request does not block the next one.
    void aOneToOneEndsWhenRefusedOrUnpaid()
    {
        RoomApp app("viewer");
        app.sandbox.answerOneToOne(sandbox::Studio::OneToOneAnswer::Refuse);
        app.openChannel(Live::oneToOne);
        app.answer("1:1방송 신청을 거부 하셨습니다.");
        app.awaitRoomGone();

        // Seven hearts cover the 5 that useMoney reaches first, but not the same again: 7 - 5
        // leaves 2. Advancing 30 seconds therefore ends in the message about too few hearts.
        app.sandbox.account("viewer").hearts = 7;
        app.sandbox.answerOneToOne(sandbox::Studio::OneToOneAnswer::Accept);
        app.openChannel(Live::oneToOne);
        AWAIT_EQ(app.room()->player()->useMoney(), 5);
        app.awaitAnswers();
        app.clock.advance(30s);
        app.answer("1:1방송을 하기위한 하트가 부족합니다.\n방송을 종료합니다.");
        app.awaitRoomGone();
        QCOMPARE(app.alert(), "");
    }

    // Two failures are tried in turn: a media server that hangs up on each connection, and a chat
    // server that stops answering while the user leaves.
    void theUserCanLeaveWhateverTheServersDo()
    {
        RoomApp app("viewer");
        app.sandbox.mediaServer().rtmp().refuseConnects(sandbox::RtmpServer::Refusal::HangUp);
        app.openChannel(Live::free);
        AWAIT(app.room()->player()->status() == Player::Status::failed);
        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();

        // The refusal stays in force until it is taken back, and the second half needs a room that
        // works.
        app.sandbox.mediaServer().rtmp().refuseConnects(sandbox::RtmpServer::Refusal::None);
        app.openChannel(Live::free);
        app.awaitChat();
        app.sandbox.chatServer().stall();
        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        // The chat server cannot confirm the leaving while it stalls, so the room has to give up
        // waiting within 3 seconds. awaitRoomGone comes only after the server has resumed.
        app.clock.advance(3s);
        AWAIT(!app.room());
        app.sandbox.chatServer().resume();
        app.awaitRoomGone();
    }

    // Saying yes to the exit question while disconnected restores the connection and leaves the
    // viewer in the room, both in the app and in the sandbox.
    void withoutTheApplicationServerTheExitQuestionOnlyReconnects()
    {
        RoomApp app("viewer");
        app.openChannel(Live::free);
        app.awaitChat();
        app.sandbox.applicationServer().cutAll();
        // The app has to notice the cut before Back is pressed, or the question would take the
        // ordinary way out.
        AWAIT(!AppService::getApp().isConnected());

        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        AWAIT(AppService::getApp().isConnected());
        QVERIFY(app.room() && !app.viewer("viewer").isNull());
    }

    // Three visits in one app, with openedUrls counting across them: 0 after a cancelled question,
    // 1 after an accepted one, 2 after the caster ends the broadcast.
    void theHeartStoreOpensOnceAndOnlyOnLeaving()
    {
        const QString question = "하트 구매페이지로 이동합니다.\n구매페이지 이동 시 방송(시청)이 종료됩니다.";
        RoomApp app("viewer");
        const auto askForStore = [&] {
            app.awaitChat();
            AppStage::current().orderHeart(SharedObj::heartLocation);
        };

        app.openChannel(Live::free);
        askForStore();
        app.answer(question, "취소");
        // Leaves the room by another way than the question, to show that a cancelled order is not
        // carried out later.
        app.device.goToBackground();
        app.awaitRoomGone();
        QCOMPARE(app.device.openedUrls.size(), 0);

        app.openChannel(Live::free);
        askForStore();
        app.answer(question);
        app.awaitRoomGone();
        QCOMPARE(app.device.openedUrls.size(), 1);
        QVERIFY(app.device.openedUrls.first().path().contains("storeCoin"));

        app.openChannel(Live::free);
        askForStore();
        // The question has not been answered here when the caster leaves, and the store still
        // opens once the room is gone.
        app.sandbox.casterOf(Live::free).leave();
        app.awaitRoomGone();
        QCOMPARE(app.device.openedUrls.size(), 2);
    }

    // Leaving a channel for another one goes on only when the chat has let go. A player that loses
    // its connection meanwhile must neither stop the switch nor end the room.
    void aSwitchWaitsForTheChatButNotForADroppedPlayer()
    {
        RoomApp app("viewer");
        app.openChannel(Live::free);
        app.awaitChat();
        // Blinding first gives the last check something to see: isBlinded has to go from true back
        // to false.
        app.sandbox.administrator(Live::free).blind();
        AWAIT(app.room()->screen()->property("isBlinded").toBool());

        int switches = 0;
        app.sandbox.chatServer().stall();
        // The chat server is already stalled at this point, so the switch is held open while the
        // player's connection is cut.
        app.room()->leaveChannel({this, [&] { ++switches; }});
        QSignalSpy closed(app.room()->player(), &Player::closed);
        app.sandbox.mediaServer().rtmp().cutAll();
        AWAIT(!closed.isEmpty());
        app.sandbox.chatServer().resume();

        AWAIT_EQ(switches, 1);
        // When the callback has run, the server no longer lists the viewer, so the next channel is
        // not entered while still in the old one.
        QVERIFY(!app.sandbox.room(Live::free).memberIds().contains("viewer"));
        QVERIFY(app.room() && !app.room()->screen()->property("isBlinded").toBool());
    }

    void aCoveredRecordingRestsAndComesBackWithOnePlayer()
    {
        RoomApp app("viewer");
        app.openRecording(Vod::free);
        app.awaitMovingPictures();
        // Turned before the room is covered, so that Upright below is a real change and not the
        // starting state.
        app.device.turn(Orientation::RotatedLeft);

        app.push(PageId::AdultAuthPage);
        // With another page on top, the device's turns must not reach the screen, and the stream's
        // connection is given up.
        app.device.turn(Orientation::RotatedRight);
        QCOMPARE(app.device.shownOrientation, Orientation::Upright);
        AWAIT(app.sandbox.mediaServer().rtmp().peers().isEmpty());

        app.pressBack();
        app.awaitMovingPictures();
        // One peer and one video show that coming back replaced the old player instead of adding a
        // second.
        QCOMPARE(app.sandbox.mediaServer().rtmp().peers().size(), 1);
        QCOMPARE(app.room()->videoContainer()->videos()->count(), 1);
        app.device.turn(Orientation::RotatedLeft);
        QCOMPARE(app.device.shownOrientation, Orientation::RotatedLeft);
        app.pressBack();
        app.answer("VOD 시청을 종료하시겠습니까?", "취소");

        // Covers the room again and then removes both pages in one step, so the room has to end
        // without having been on top.
        app.push(PageId::LoginPage);
        app.tabs().selectedStack().popToFirstView();
        settle();
        app.awaitRoomGone();
        QVERIFY(app.shell().broadCastCall());
    }

    void theStoredSettingAndTheLockKeepTheRoomFromTurning()
    {
        RoomApp app("viewer");
        // Stored before the room opens, so that the room starts out locked and the first turn is
        // ignored.
        SharedObj::getLoginInfo().set("autoRotation", false);
        app.openChannel(Live::free);
        app.device.turn(Orientation::RotatedLeft);
        QCOMPARE(RotationLock::currentOrient(), "default");

        // The first click releases the lock. Upside down is still not followed, but left is; the
        // second click then holds left against a turn to the right.
        app.room()->rotationLock()->broadRotationClick();
        app.device.turn(Orientation::UpsideDown);
        QCOMPARE(RotationLock::currentOrient(), "default");
        app.device.turn(Orientation::RotatedLeft);
        QCOMPARE(RotationLock::currentOrient(), "left");

        app.room()->rotationLock()->broadRotationClick();
        app.device.turn(Orientation::RotatedRight);
        QCOMPARE(RotationLock::currentOrient(), "left");
    }

    void theCountIsRaisedAndTheWatermarkMovesOnEvenSeconds()
    {
        RoomApp app("viewer");
        // Time stands still except for advance, so the number of seconds the watermark sees is
        // exact.
        app.clock.setMode(TestClock::Mode::Frozen);
        app.sandbox.channel(Live::free).viewers = 0;
        app.openChannel(Live::free);
        app.awaitChat();
        // Fills the room up to 30 members whoever is already in it: with 2 there, 28 join. These
        // 30 are shown as 36.
        app.sandbox.joinCrowd(Live::free, 30 - app.chatRoom().memberIds().size());
        AWAIT_EQ(app.room()->audience()->viewCnt(), "36/300");

        const QSignalSpy moves(app.room()->watermark(), &Watermark::moved);
        // Five seconds take in the even seconds 2 and 4, hence two moves.
        app.clock.advance(5s);
        QCOMPARE(moves.size(), 2);
    }

    void onIOSTheStageItselfIsLockedAndNothingWandersOrMirrors()
    {
        RoomApp app("caster");
        // Set before the channel opens, so that the room is built for this platform. Four seconds
        // would otherwise bring watermark moves.
        app.device.runtime = "IOS 17";
        app.openChannel(Live::free);
        app.awaitChat();
        const QSignalSpy moves(app.room()->watermark(), &Watermark::moved);
        app.awaitAnswers();
        app.clock.advance(4s);
        QVERIFY(moves.isEmpty());

        app.room()->rotationLock()->broadRotationClick();
        QVERIFY(!Stage::current().autoOrients());

        // The chat makes room for the keyboard at once, and the top bar comes back when that goes.
        RoomScreen *screen = app.room()->screen();
        app.chat().setInputFocused(true);
        app.device.showSoftKeyboard(1000);
        // No time passes here, so the chat must already be at the top without waiting for any
        // delay.
        app.clock.advance(0ms);
        QCOMPARE(screen->geometry().chat.top(), 0);
        app.device.hideSoftKeyboard();
        QVERIFY(screen->property("isTopVisible").toBool());

        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();
        app.openPreview();
        app.room()->changeCamera();
        QCOMPARE(app.device.capture.openCameras(), {1});
        QVERIFY(!app.room()->player()->video().isMirrored());
    }

    // Sends input right after the push, before the event loop can run. One pass uses the back key,
    // the other a press on the live tab, and the room must survive both.
    void inputThatOvertakesTheRoomCannotStrandItOnItsTab()
    {
        for (const bool isBackKey : {true, false}) {
            RoomApp app("viewer", TestApp::Display::Window);
            app.selectTab(Tab::vod);
            // The tab's place is worked out before the push, because nothing may be awaited
            // between the push and the press.
            const QQuickItem *liveTab = app.finger().await("라이브");
            const QPoint onLiveTab = liveTab->mapToScene(liveTab->boundingRect().center()).toPoint();
            grantRecording(app, Vod::free);

            app.tabs().selectedStack().pushView(PageId::BroadcastingViewPage, URLManager::vod_now_data);
            if (isBackKey) {
                app.device.pressBack();
            } else {
                QMouseEvent press(QEvent::MouseButtonPress, onLiveTab, onLiveTab, Qt::LeftButton,
                                  Qt::LeftButton, {});
                // sendEvent delivers the press before it returns, whereas a posted event would
                // wait for the event loop.
                QCoreApplication::sendEvent(&app.window(), &press);
            }
            QVERIFY(app.room());
        }
    }

    void goingToTheBackgroundDuringASwitchLeavesTheRoom()
    {
        RoomApp app("viewer");
        app.openChannel(Live::free);
        app.awaitChat();
        // The callback must not run at all. QFAIL returns only from the lambda, but it still marks
        // the test as failed.
        app.room()->leaveChannel({this, [] { QFAIL("The switch went on"); }});
        app.device.goToBackground();
        app.awaitRoomGone();
    }

    void onlyThePlatformsOwnBuildMarksARankedCaster()
    {
        RoomApp app("viewer");
        const Value caster = Value::record({{"userIdx", app.sandbox.account("haneul").idx}});
        app.openChannel(Live::free);
        URLManager::ranking_data = Value::record({{"bjRank", Value::record({{"1", caster}})}});
        QCOMPARE(app.room()->bjRank(), 0);
        // The same ranking gives 0 before and 2 after the partner code is changed. The rollback
        // restores this shared setting at the end, so other tests do not inherit it.
        const QScopedValueRollback partner(Config::PATNER_CODE, QString("nubix"));
        QCOMPARE(app.room()->bjRank(), 2);
    }

    void timesReadAsOnAClock()
    {
        // 312 seconds are 5 minutes and 12 seconds. clockTime always shows hours and lets them
        // grow past two digits, while vodTime shows them only from one hour on.
        QCOMPARE(RoomClock::clockTime(312s), "00:05:12");
        QCOMPARE(RoomClock::clockTime(100h), "100:00:00");
        QCOMPARE(RoomClock::vodTime(0s), "00:00");
        QCOMPARE(RoomClock::vodTime(59min + 59s), "59:59");
        QCOMPARE(RoomClock::vodTime(1h + 2min + 5s), "01:02:05");
    }
};

// The test class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(BroadcastingViewPageTest)
#include "BroadcastingViewPageTest.moc"
