/*
 * Runs a caster's room in RoomApp against the sandbox servers and compares what the room shows
 * with what those servers recorded. A start passes through three of them: the mediaLive route
 * grants it, the application server gets createChannel, and the media server takes the publish.
 * The tests interrupt that path at different points and then expect a single "end" request for
 * each start that was granted. A route under hold() keeps its answers back until release(), which
 * is how answers are made to arrive late. Alerts have to be answered before the room goes, so
 * answer() comes ahead of awaitRoomGone().
 */
#include "platform/core/Base64.h"
#include "services/AppService.h"
#include "support/app/RoomApp.h"

#include <QSignalSpy>

namespace {

const QString kicked = "강퇴가 정상적으로 이루어 졌습니다.";
// Compared with the alert as a whole, so a change of wording in the room has to be repeated here.
const QString ended = "방송이 종료 되었습니다.";
/// How long the client waits for a server to complete a connection.
constexpr Milliseconds connectPatience = 15s;

using Blow = std::function<void(RoomApp &)>;

// Start and end go to the same route and differ in param[action]. A request counts as soon as it
// has arrived, even while its answer is held.
int requestsTo(RoomApp &app, const QString &action)
{
    return std::ranges::count_if(app.sandbox.route("mediaLive").requests(), [&](const auto &request) {
        return request.fields["param[action]"] == action;
    });
}

// Call it before the preview opens. The start sends both settings on as param[set][typeCast] and
// param[set][fanLevel].
void setUpFanClub(RoomApp &app, int level)
{
    Value &setUp = app.sandbox.account("caster").setUp;
    setUp = setUp.with({{"typeCast", "fan"}, {"fanLevel", level}});
}

/// Drops the connection to the application server in the preview, where from then on every connection is
/// turned away, and starts. Gives the number of connects before the start.
qsizetype startWhileTheApplicationServerIsAway(RoomApp &app)
{
    sandbox::ApplicationServer &server = app.sandbox.applicationServer();
    app.openPreview();
    // The refusal is set before the cut, so that a reconnect right after the drop is already
    // turned away.
    server.refuseConnects(sandbox::RtmpServer::Refusal::Reject);
    server.cutAll();
    expect([] { return !AppService::getApp().isConnected(); }, "the connection has dropped");
    // Taken after the drop and before the start, so that a caller can tell the attempts of the
    // start from the earlier ones.
    const qsizetype connects = server.calls("connect").size();
    app.clock.setMode(TestClock::Mode::Frozen);
    app.room()->ownBroadcast()->broadcastingStartAlert();
    app.answer(RoomApp::startQuestion);
    expect([&] { return app.spinner() == "방송을 준비 중입니다."; }, "the caster waits for the announcement");
    return connects;
}

/// Opens the caster's own 1:1 channel, as a list does: its broadcast starts at once.
void openOwnOneToOne(RoomApp &app)
{
    // No idx is given here. It is filled in later, and a test that needs the channel's code has to
    // wait for it.
    app.push(PageId::BroadcastingViewPage,
             std::make_shared<ChannelInfo>(ChannelInfo{.channelType = "direct",
                                                       .title = "상담",
                                                       .userMax = 2,
                                                       .casterId = "caster",
                                                       .partnerCode = sandbox::partnerCode,
                                                       .casterChatServer = app.sandbox.addresses().chat}));
}

} // namespace

/// The room of a caster, without a window: his start, his end and his moderation.
class OwnBroadcastTest : public QObject
{
    Q_OBJECT

private slots:
    // A start confirmed twice while the first request is under way sends one request. An
    // unreadable answer leaves the caster in the preview, from where he can start again.
    void theStartIsRequestedOnceAndAnnounced()
    {
        RoomApp app("caster");
        setUpFanClub(app, 3);
        app.openPreview();
        sandbox::Route &mediaLive = app.sandbox.route("mediaLive");
        // The broken answer is for the first request only; hold() keeps it back so that the second
        // confirmation falls into the wait.
        mediaLive.answerNext({.body = "<html>"});
        mediaLive.hold();
        for (int attempt = 0; attempt < 2; ++attempt) {
            app.room()->ownBroadcast()->broadcastingStartAlert();
            app.answer(RoomApp::startQuestion);
        }
        AWAIT_EQ(mediaLive.heldCount(), 1);
        // The spy has to exist before the release, or the signal could pass unseen.
        const QSignalSpy unanswered(app.room()->ownBroadcast(), &OwnBroadcast::unanswered);
        mediaLive.release();
        AWAIT_EQ(unanswered.size(), 1);
        QVERIFY(app.room()->role().isPreview());

        app.goOnAir();
        // One request got the broken answer and one came from goOnAir(). Had the double
        // confirmation gone through, there would be three.
        QCOMPARE(requestsTo(app, "start"), 2);
        const Value fields = mediaLive.lastFields();
        QCOMPARE(fields["param[set][onAirType]"], "live");
        QCOMPARE(fields["param[set][typeSave]"], "rec");
        QCOMPARE(fields["param[set][typeCast]"], "fan");
        QCOMPARE(fields["param[set][fanLevel]"], "3");
        QCOMPARE(fields["param[set][desc]"], "방송지기 님의 방송입니다.");

        // The application server gets title and greeting in Base64, while channel_now_data keeps
        // the plain title.
        const Value announced = app.sandbox.applicationServer().calls("createChannel").at(0).argument(0);
        QCOMPARE(announced["title"], Base64::encode("방송지기의 저녁 수다"));
        QCOMPARE(announced["greeting"], Base64::encode("방송지기 님의 방송입니다."));
        QCOMPARE(URLManager::channel_now_data->title, "방송지기의 저녁 수다");
        // The stream named to the application server has to be the one published, or viewers would
        // be sent to a name that carries nothing.
        QVERIFY(app.sandbox.mediaServer().isPublished(announced["casterStream"].toText()));
    }

    // Neither start was granted, one for want of a request and one by refusal, so there is no
    // channel to end.
    void aCancelledOrRefusedPreviewEndsNothing()
    {
        RoomApp app("caster");
        app.openPreview();
        app.pressBack();
        app.answer("방송을 취소하시겠습니까?");
        app.awaitRoomGone();

        app.openPreview();
        app.sandbox.route("mediaLive").refuseNext("방송이 정지된 계정입니다.");
        app.room()->ownBroadcast()->broadcastingStartAlert();
        app.answer(RoomApp::startQuestion);
        app.answer("방송이 정지된 계정입니다.");
        app.awaitRoomGone();
        // Both rooms ran in the same app, so this count covers the two of them.
        QCOMPARE(requestsTo(app, "end"), 0);
    }

    void aStartGrantedAfterLeavingIsEndedAtOnce()
    {
        RoomApp app("caster");
        app.openPreview();
        app.sandbox.route("mediaLive").hold();
        app.room()->ownBroadcast()->broadcastingStartAlert();
        app.answer(RoomApp::startQuestion);
        // The hold keeps back the answer, not the work: the channel already exists before the
        // client hears of it. Leaving at this moment must therefore still lead to its end.
        AWAIT(app.sandbox.world().findChannelOf("caster"));
        app.device.goToBackground();
        app.awaitRoomGone();

        app.sandbox.route("mediaLive").release();
        AWAIT(!app.sandbox.world().findChannelOf("caster"));
        // The late grant is used only to end the channel: it is neither announced nor published.
        QVERIFY(app.sandbox.applicationServer().calls("createChannel").empty());
        QVERIFY(app.sandbox.mediaServer().rtmp().calls("connect").empty());
    }

    // The answer to the end of one broadcast arrives when another room is already open. It must
    // not take away the channel data of that room, first for a viewer's room and then for a new
    // preview.
    void theBackgroundEndsTheBroadcastAndALateAnswerSparesTheNextRoom()
    {
        RoomApp app("caster");
        app.openPreview();
        app.goOnAir();
        // Copied now, because channel_now_data belongs to whichever room is open and is replaced
        // by the next one.
        const QString code = URLManager::channel_now_data->idx;
        sandbox::Route &mediaLive = app.sandbox.route("mediaLive");
        mediaLive.hold();
        // Marks the held answer, so that its arrival can be seen in common_data.
        mediaLive.amendAll([](Value &answer) { answer.set("message", "late"); });
        app.device.goToBackground();
        app.awaitRoomGone();
        AWAIT_EQ(requestsTo(app, "end"), 1);
        QVERIFY(std::ranges::any_of(mediaLive.requests(), [&](const auto &request) {
            return request.fields["param[where][code]"] == code;
        }));

        app.device.comeToForeground();
        app.openChannel(sandbox::Live::free);
        app.awaitChat();
        mediaLive.release();
        AWAIT_EQ(URLManager::common_data["message"], "late");
        // The late answer has been handled by now, and the data of the room being watched is still
        // there.
        QVERIFY(URLManager::channel_now_data);
        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();

        // The next room is a new broadcast from the same form.
        app.openPreview();
        app.goOnAir();
        // Held only after goOnAir(), because the start uses the same route and would otherwise
        // wait too.
        mediaLive.hold();
        app.device.goToBackground();
        app.awaitRoomGone();
        app.device.comeToForeground();
        app.selectTab(Tab::cast);
        app.page<BroadcastSettingPage>()->broadCastStart();
        AWAIT(app.room());
        mediaLive.release();
        // No answer held means only that it was sent. The next wait makes sure the client has
        // dealt with it before the room is examined.
        AWAIT_EQ(mediaLive.heldCount(), 0);
        AWAIT(RoomApp::isAllAnswered());
        QVERIFY(URLManager::channel_now_data && app.room()->role().isPreview());
    }

    /// The connection to the application server drops in the preview: while the server turns every
    /// connection away the start is ended, and once it is back the channel is announced.
    void theChannelIsAnnouncedOnlyOnAConnectedApplicationServer()
    {
        RoomApp app("caster");
        sandbox::ApplicationServer &server = app.sandbox.applicationServer();
        const auto connectsBefore = startWhileTheApplicationServerIsAway(app);
        // The role does not change while the start waits for its announcement.
        QVERIFY(app.room()->role().isPreview());

        app.playUntil([&] { return !app.alert().isEmpty(); }, "the caster is told");
        QCOMPARE(app.alert(), "서버가 응답하지 않습니다.");
        // The start tries three times before it gives up: with 2 connects before it, the server
        // must have counted 5.
        QCOMPARE(server.calls("connect").size(), connectsBefore + 3);
        app.answer("서버가 응답하지 않습니다.");
        app.awaitRoomGone();
        // mediaLive had granted the start before the announcement failed, so the channel has to be
        // ended although it was never announced.
        AWAIT_EQ(requestsTo(app, "end"), 1);
        QVERIFY(!app.sandbox.world().findChannelOf("caster"));
        QVERIFY(server.calls("createChannel").empty());

        // Both the refusal and the frozen clock have to be undone, or the second start would fail
        // like the first.
        server.refuseConnects(sandbox::RtmpServer::Refusal::None);
        app.clock.setMode(TestClock::Mode::Running);
        app.openPreview();
        app.goOnAir();
        QCOMPARE(app.spinner(), "");
        QCOMPARE(server.calls("createChannel").size(), 1);
        QVERIFY(app.sandbox.channel(URLManager::channel_now_data->idx).isInDirectory);
    }

    // Leaving the room must also drop the announcement that waits for the connection, or the
    // reconnect would list a channel that has ended.
    void aBroadcastLeftBeforeItIsAnnouncedIsNeverListed()
    {
        RoomApp app("caster");
        sandbox::ApplicationServer &server = app.sandbox.applicationServer();
        startWhileTheApplicationServerIsAway(app);
        app.device.goToBackground();
        app.awaitRoomGone();
        AWAIT_EQ(requestsTo(app, "end"), 1);

        server.refuseConnects(sandbox::RtmpServer::Refusal::None);
        app.device.comeToForeground();
        // As the live list does whenever it finds the connection down.
        const auto isReached = [] {
            // The predicate runs repeatedly, so it connects only when nothing is open and leaves
            // an attempt under way alone.
            if (!AppService::getApp().isOpen())
                AppService::connect();
            return AppService::getApp().isConnected();
        };
        app.playUntil(isReached, "the server is reached again");
        // playUntil() returns as soon as the connection stands. A wrong announcement would come
        // just after that, so it gets time to arrive.
        settle();
        QVERIFY(server.calls("createChannel").empty());
        QVERIFY(!app.sandbox.world().findChannelOf("caster"));
    }

    /// The caster who cancels while his channel waits for the application server is not put on air once
    /// it is back.
    void aStartCancelledWhileItIsAnnouncedEndsAtOnce()
    {
        RoomApp app("caster");
        sandbox::ApplicationServer &server = app.sandbox.applicationServer();
        startWhileTheApplicationServerIsAway(app);
        app.pressBack();
        app.answer("방송을 취소하시겠습니까?");
        server.refuseConnects(sandbox::RtmpServer::Refusal::None);
        // Waits for the wrong outcome as well as the right one, so that an announcement fails the
        // next check instead of running into a timeout.
        app.playUntil([&] { return !app.room() || !server.calls("createChannel").empty(); },
                      "the room goes, or the channel is announced");
        QVERIFY(server.calls("createChannel").empty());
        app.awaitRoomGone();
        QCOMPARE(app.alert(), "");
        AWAIT_EQ(requestsTo(app, "end"), 1);
        QVERIFY(!app.sandbox.world().findChannelOf("caster"));
    }

    /// The media server ends the caster's publish, refuses it, or never lets it begin.
    void aPublishThatEndsUnaskedEndsTheBroadcast_data()
    {
        using enum sandbox::RtmpServer::Refusal;
        QTest::addColumn<Blow>("blow");
        // Decides when the blow falls: true strikes a running broadcast, false prepares the
        // failure before the start.
        QTest::addColumn<bool>("isOnAir");
        QTest::addRow("dropped on air")
            << Blow([](RoomApp &app) { app.sandbox.mediaServer().rtmp().cutAll(); }) << true;
        // The connection itself is accepted here; it is the publish that is turned down.
        QTest::addRow("a name refused") << Blow([](RoomApp &app) {
            app.sandbox.mediaServer().setPublisherCheck([](const auto &, const auto &) { return false; });
        }) << false;
        QTest::addRow("the connection refused")
            << Blow([](RoomApp &app) { app.sandbox.addresses().media = "rtmp://127.0.0.1:1/media"; })
            << false;
        QTest::addRow("the connect rejected")
            << Blow([](RoomApp &app) { app.sandbox.mediaServer().rtmp().refuseConnects(Reject); }) << false;
        QTest::addRow("the connect failed")
            << Blow([](RoomApp &app) { app.sandbox.mediaServer().rtmp().refuseConnects(HangUp); }) << false;
        // With no answer at all, only the client's own patience ends the wait. The clock is frozen
        // so that these 15 seconds need not pass in real time.
        QTest::addRow("no answer to the connect") << Blow([](RoomApp &app) {
            app.sandbox.mediaServer().rtmp().stall();
            app.clock.setMode(TestClock::Mode::Frozen);
        }) << false;
    }

    void aPublishThatEndsUnaskedEndsTheBroadcast()
    {
        QFETCH(Blow, blow);
        QFETCH(bool, isOnAir);
        RoomApp app("caster");
        app.openPreview();
        if (isOnAir) {
            app.goOnAir();
            blow(app);
        } else {
            blow(app);
            app.room()->ownBroadcast()->broadcastingStartAlert();
            app.answer(RoomApp::startQuestion);
            // The channel is granted by now, so its code can be read below, while the publish is
            // still to fail.
            AWAIT(app.room()->role().state == RoomState::liveBroAfter);
        }
        const QString code = URLManager::channel_now_data->idx;
        const Milliseconds struck = Clock::now();
        app.playUntil([&] { return !app.alert().isEmpty(); }, "the caster is told");
        // The limit is 15000 + 1000 = 16000 ms for each row, though only the stalled connect
        // should need nearly all of it.
        QCOMPARE_LE((Clock::now() - struck).count(), connectPatience.count() + 1'000);
        QCOMPARE(app.alert(), ended);
        // Undoes the stall of the last row; the other rows have none to undo.
        app.sandbox.mediaServer().rtmp().resume();
        app.answer(ended);
        app.awaitRoomGone();
        AWAIT_EQ(requestsTo(app, "end"), 1);
        QCOMPARE(app.sandbox.route("mediaLive").lastFields()["param[where][code]"], code);
        QVERIFY(!app.sandbox.world().findChannel(code));
    }

    // An order given through the chat closes the room with an alert of its own, and the channel
    // still has to be ended at the service.
    void aBroadcastThatIsStoppedFromOutsideIsEndedToo()
    {
        RoomApp app("caster");
        app.openPreview();
        app.goOnAir();
        sandbox::Administrator(app.chatRoom()).order("caster", "userFlick");
        app.answer("채팅서버 접속 장애로 방송이 종료 됩니다.");
        app.awaitRoomGone();
        AWAIT_EQ(requestsTo(app, "end"), 1);
    }

    // The room passes from multiBro to liveBroAfter without the start question.
    void aOneToOneCasterStartsWithoutAPreview()
    {
        RoomApp app("caster");
        openOwnOneToOne(app);
        QCOMPARE(app.room()->role().state, RoomState::multiBro);
        QCOMPARE(app.spinner(), "방송을 준비 중입니다.");
        app.answer("상대방의 신청을 기다리고 있습니다.");
        app.awaitChat();
        QCOMPARE(app.spinner(), "");
        QCOMPARE(app.room()->role().state, RoomState::liveBroAfter);

        // He counts as on air already, so he gets the exit question and not the one for cancelling
        // a preview.
        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();
        AWAIT_EQ(requestsTo(app, "end"), 1);
    }

    /// As the table above, for the caster of a 1:1 room, who publishes on a connection of his own.
    void aOneToOnePublishThatEndsUnaskedEndsTheBroadcast_data()
    {
        // Reuses the rows, so the columns must keep the names that both tests fetch.
        aPublishThatEndsUnaskedEndsTheBroadcast_data();
    }

    void aOneToOnePublishThatEndsUnaskedEndsTheBroadcast()
    {
        QFETCH(Blow, blow);
        QFETCH(bool, isOnAir);
        RoomApp app("caster");
        // The broadcast starts when the room opens, which leaves no preview to strike in, so the
        // failure has to be in place first.
        if (!isOnAir)
            blow(app);
        openOwnOneToOne(app);
        if (isOnAir) {
            app.answer("상대방의 신청을 기다리고 있습니다.");
            app.awaitChat();
            blow(app);
        }
        // The channel is opened without an idx, so wait until the granted one has been filled in.
        AWAIT(URLManager::channel_now_data && !URLManager::channel_now_data->idx.isEmpty());
        const QString code = URLManager::channel_now_data->idx;
        const Milliseconds struck = Clock::now();
        // Waits for this very text, because the alert about waiting for the partner may show
        // first.
        app.playUntil([&] { return app.alert() == ended; }, "the caster is told");
        QCOMPARE_LE((Clock::now() - struck).count(), connectPatience.count() + 1'000);
        app.sandbox.mediaServer().rtmp().resume();
        app.answer(ended);
        app.awaitRoomGone();
        QCOMPARE(app.alert(), "");
        AWAIT_EQ(requestsTo(app, "end"), 1);
        QVERIFY(!app.sandbox.world().findChannel(code));
    }

    // With three cameras the request changes nothing, and camera 0 stays the one that is open.
    void theCameraSwitchesOnlyBetweenTwo()
    {
        RoomApp app("caster");
        app.openPreview();
        app.device.capture.setCameraCount(3);
        app.room()->changeCamera();
        QCOMPARE(app.device.capture.openCameras(), QList{0});
    }

    // The level is 3, so the fan with permission 3 may stay and the intruder with 2 may not. The
    // manager has permission 0 and stays because he is a manager.
    void aViewerBelowTheFanLevelIsKickedOnce()
    {
        RoomApp app("caster");
        setUpFanClub(app, 3);
        app.openPreview();
        app.goOnAir();
        sandbox::ChatRoom &room = app.chatRoom();
        sandbox::Participant(room, "manager").join({{"permission", 0}, {"manager", true}});
        sandbox::Participant(room, "fan").join({{"permission", 3}});
        sandbox::Participant(room, "intruder").join({{"permission", 2}});
        app.answer(kicked);
        // The kick reaches the viewer as an action written into his entry in the chat room.
        AWAIT_EQ(room.member("intruder")["action"], "bugKickOut");

        // His client does not obey, and he stays last through further reports.
        sandbox::Participant(room, "manager").leave();
        AWAIT(app.viewer("manager").isNull());
        app.chat().addMarkList();
        AWAIT_EQ(app.sandbox.route("bookmark").count(), 1);
        // The intruder is still listed, yet the later changes to the room have not led to a second
        // ban.
        QCOMPARE(app.sandbox.route("block").count(), 1);
        const Value fields = app.sandbox.route("block").lastFields();
        QCOMPARE(fields["param[set][type]"], "bugban");
        QCOMPARE(fields["param[set][message]"], "부정접속으로 강퇴 되었습니다.");
        QCOMPARE(fields["param[set][toUserIdx]"].toInt(), app.sandbox.account("intruder").idx);
        // A kick from the room names its target before the rest of the ban.
        const auto ownFields = std::ranges::find_if(
            fields.entries(), [](const Value::Entry &field) { return field.key.startsWith("param"); });
        // The search stops at the first key with the prefix, so this checks the position of the
        // target and not merely that it is there.
        QCOMPARE(ownFields->key, "param[set][toUserIdx]");
    }

    // The answer about the payment lacks the idx, so the number in the ban has to come from
    // elsewhere, and it must be the forger's own.
    void aForgerNamedByHisIdAloneIsKickedByHisNumber()
    {
        RoomApp app("caster");
        app.openPreview();
        app.goOnAir();
        app.sandbox.route("checkValidDeal").amendAll([](Value &answer) { answer["data"].remove("idx"); });
        const auto forger = sandbox::Participant(app.chatRoom(), "forger").join();
        // Wait until the caster's client lists him, so that the forged payment comes from a viewer
        // it knows.
        AWAIT(!app.viewer("forger").isNull());
        forger.forgePayment(1000);

        app.answer(kicked);
        AWAIT_EQ(app.chatRoom().member("forger")["action"], "heartKickOut");
        const Value fields = app.sandbox.route("block").lastFields();
        QCOMPARE(fields["param[set][type]"], "heartban");
        QCOMPARE(fields["param[set][toUserIdx]"].toInt(), forger.account().idx);
    }

    // Chat entries may change only after the service has agreed, and only for a viewer who is
    // still there.
    void whatTheServiceRefusesIsNotWrittenIntoTheChat()
    {
        RoomApp app("caster");
        app.openPreview();
        app.goOnAir();
        const auto guest = sandbox::Participant(app.chatRoom(), "guest").join();
        AWAIT(!app.viewer("guest").isNull());
        Moderation moderation(app.chat());

        app.sandbox.route("manager").answerNext({.body = ""});
        moderation.setManager(app.viewer("guest"));
        app.answer("정상 처리 되지 않았습니다.");
        app.sandbox.route("block").refuseNext("권한이 없습니다.");
        moderation.setMute(app.viewer("guest"));
        // The mute shows the service's own reason, whereas the refused ban below shows a fixed
        // text.
        app.answer("권한이 없습니다.");
        app.sandbox.route("block").refuseNext("권한이 없습니다.");
        moderation.setKickout(app.viewer("guest"), "ban", {});
        app.answer("강퇴가 정상적으로 이루어 지지 않았습니다.");
        // After three failed requests his entry still has the action it had before them.
        QCOMPARE(app.chat().soList()->slot("guest")["action"], "add");

        // Nor does an agreement seat him again after he has left.
        app.sandbox.route("block").hold();
        // Asked while he is present and granted after he has left. Writing the mute then would
        // create an entry for somebody who is gone.
        moderation.setMute(app.viewer("guest"));
        guest.leave();
        AWAIT(app.viewer("guest").isNull());
        app.sandbox.route("block").release();
        app.answer("말 벙어리가 정상 적용 되었습니다.");
        QVERIFY(app.chat().soList()->slot("guest").isNull());
    }
};

// Creates the application object that signals, timers and sockets rely on. The moc include is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(OwnBroadcastTest)
#include "OwnBroadcastTest.moc"
