/*
 * Follows one broadcast from the preview to its end, as a single long slot in which each step
 * builds on the state left by the one before. Taps go through the caster's window, while two
 * sandbox participants act from the viewers' side of the chat room. Results are checked on screen,
 * in the chat room's records and in the server's accounts and channels. Chat changes are awaited
 * because they arrive after the tap.
 */
#include "support/app/RoomApp.h"

/// A caster's way through his own broadcast, with real taps.
class CastingJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void goesOnAirKeepsOrderAndEnds()
    {
        RoomApp app("caster", TestApp::Display::Window);
        Finger finger = app.finger();
        app.openPreview();
        app.awaitMovingPictures();
        QCOMPARE(app.device.shownOrientation, Orientation::RotatedRight);
        app.screenshot("room-preview");

        finger.tap("startBtn");
        app.answer(RoomApp::startQuestion);
        app.awaitChat();
        finger.tap("camChangeBtn");
        // Camera 1 must be the only one open after the change, so the former camera has to be
        // given up.
        QCOMPARE(app.device.capture.openCameras(), QList{1});
        app.awaitMovingPictures();
        QVERIFY(app.sandbox.mediaServer().isPublished(URLManager::channel_now_data->casterStream));

        sandbox::ChatRoom &room = app.chatRoom();
        const auto fan = sandbox::Participant(room, "star77").join();
        const auto pest = sandbox::Participant(room, "gamja").join();
        pest.say("재미없다");
        fan.say("오늘도 방송 기다렸어요");
        fan.pay(50);
        finger.await("별헤는밤님께서 50개를 후원 하셨습니다.");
        app.screenshot("room-on-air");

        finger.tap("채팅잠금");
        AWAIT_EQ(room.chatSlot("freeze")["value"], true);
        finger.await("방송자에 의해 채팅창이 잠겨 있습니다.");
        finger.tap("채팅허용");
        AWAIT_EQ(room.chatSlot("freeze")["value"], false);

        finger.tap("viewCnt");
        finger.tap("방송지기(caster)");
        // The caster's own entry in the viewer list opens no menu.
        QVERIFY(!finger.sees("userPopup"));
        // Three steps that most menu entries share: pick the viewer, pick the entry, agree to the
        // question. A further notice, as after a kickout, is left to the caller.
        const auto choose = [&](const QString &viewer, const QString &entry, const QString &question) {
            finger.tap(viewer);
            finger.tap(entry);
            app.answer(question);
        };
        choose("별헤는밤(star77)", "매니저 임명", "별헤는밤를 매니저에 임명 하시겠습니까?");
        AWAIT_EQ(room.member("star77")["manager"], true);
        QVERIFY(app.sandbox.account("caster").managers.contains("star77"));

        finger.tap("감자도리(gamja)");
        app.screenshot("room-caster-menu");
        finger.tap("벙어리 부여(5분)");
        app.answer("감자도리를 벙어리로 만드시 겠습니까?");
        app.answer("말 벙어리가 정상 적용 되었습니다.");
        AWAIT_EQ(room.member("gamja")["mute"], true);
        choose("감자도리(gamja)", "벙어리 해제", "감자도리를 벙어리 해제 하시겠습니까?");
        AWAIT_EQ(room.member("gamja")["mute"], false);
        // Muting and unmuting together made one request on this route, so only one of the two goes
        // through it.
        QCOMPARE(app.sandbox.route("block").count(), 1);

        choose("감자도리(gamja)", "kickout", "감자도리 님을 강제퇴장 시키겠습니까?");
        app.answer("강퇴가 정상적으로 이루어 졌습니다.");
        // The whole record is compared: mute and manager entries must be gone, with only the
        // action left.
        AWAIT_EQ(room.member("gamja"), Value::record({{"action", "kickOut"}}));
        QVERIFY(app.sandbox.channel(room.code()).banned.contains("gamja"));
        // The fan was made manager above and must still be one here, or the menu would not offer
        // the dismissal.
        choose("별헤는밤(star77)", "매니저 해임", "별헤는밤를 매니저에서 해임 하시겠습니까?");
        AWAIT_EQ(room.member("star77")["manager"], false);
        QVERIFY(app.sandbox.account("caster").managers.isEmpty());

        finger.tap("방송종료");
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();
        QVERIFY(!app.sandbox.world().findChannelOf("caster"));
    }
};

QTEST_MAIN(CastingJourneyTest)
#include "CastingJourneyTest.moc"
