#include "components/player/MultiPlayer.h"
#include "components/player/PlayerRig.h"
#include "services/APIService.h"
#include "utils/GlobalVars.h"

using namespace sandbox;

namespace {

const QString casterWaits = "상대방의 신청을 기다리고 있습니다.";
const QString viewerWaits = "방송 수락을 기다리고 있습니다.";
constexpr int price = 5;

using Side = PlayerRig<MultiPlayer>;

/// "viewer" in the channel of the sandbox's own 1:1 caster.
struct Visit {
    Visit()
    {
        app.startAs("viewer");
        grantChannel(app, Live::oneToOne);
    }

    TestApp app;
    Route &payments = app.sandbox.route("dealLive");
};

/// "caster" on air. A player keeps its user, so "viewer" can then log in and visit him in the same process.
struct OnAir {
    OnAir()
    {
        app.startAs("caster");
        channel = app.sandbox.world().startBroadcast(
            {.casterId = "caster", .type = "direct", .price = price, .isSimulated = false});
        grantChannel(app, channel.code);
        caster.emplace()->play();
        app.answer(casterWaits);

        const Account &account = app.sandbox.account("viewer");
        URLManager::storeUser(wire::user(app.sandbox.world(), account));
        URLManager::common_data = Value::record({{"sessKey", app.sandbox.logIn("viewer")}});
        request = account.nick + "(viewer)님이\n1:1 방송을 신청 하셨습니다. \n수락 하시겠습니까?";
    }

    TestApp app;
    Channel channel;
    std::optional<Side> caster;
    QString request;
};

} // namespace

class MultiPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void bothSidesSeeEachOtherAndTheNextViewerToo()
    {
        OnAir onAir;
        TestApp &app = onAir.app;
        Side &caster = *onAir.caster;

        for (int visit = 0; visit < 2; ++visit) {
            mediaRtmp(app).clearCalls();
            Side viewer;
            viewer->play();
            app.answer(onAir.request, "수락");
            QVERIFY(moves(viewer->video()) && moves(caster->smallVideo()));
            QCOMPARE(viewer.shown(), (QList{&viewer->video(), &viewer->smallVideo()}));
            QCOMPARE(caster.shown(), (QList{&caster->video(), &caster->smallVideo()}));
            QCOMPARE(connects(app), Value::list({Value::list({"viewer", URLManager::sessionKey(), "pelora"}),
                                                 Value::list({"viewer"}), Value::list({"caster"})}));
            QVERIFY(app.sandbox.mediaServer().isPublished(onAir.channel.stream() + "_multi"));
            QCOMPARE(viewer->partner().stream()->volume(), 0.5);
            AWAIT_EQ(viewer->useMoney(), price);

            GlobalVars::vars.index = 1 - visit;
            viewer->changeScreen();
            caster->changeScreen();
            QCOMPARE(app.device.capture.openCameras(), {GlobalVars::vars.index});
            QVERIFY(moves(viewer->video()) && moves(caster->smallVideo()));
            QCOMPARE(caster->video().isMirrored(), GlobalVars::vars.index == 1);
            QVERIFY(!viewer->smallVideo().isMirrored());

            viewer->stop();
            app.answer("상대방이 채팅방을 \n 나갔습니다.");
            AWAIT_EQ(viewer.heard, QStringList{"started", "closed"});
            AWAIT_EQ(caster.shown(), QList{&caster->video()});
        }

        Stage::current().setAspectRatio(Stage::AspectRatio::Landscape);
        caster->playerResize();
        QCOMPARE(caster->video().geometry(), QRectF(240, 0, 1440, 1005));
        caster->stop();
        QVERIFY(holdsNoDevice(app));
        AWAIT_EQ(caster.heard, QStringList{"started", "closed"});
        AWAIT(mediaRtmp(app).peers().isEmpty());
    }

    void theCasterRefusesAndAnOldRefusalCountsForNothing()
    {
        OnAir onAir;
        Side refused;
        refused->play();
        onAir.app.answer(onAir.request, "취소");
        AWAIT_EQ(refused.closeTypes, QList{CloseType::multiCancelClose});
        refused.player.reset();
        onAir.app.answer("상대방이 채팅방을 \n 나갔습니다.");

        Side next;
        next->play();
        AWAIT_EQ(onAir.app.alert(), onAir.request);
        QVERIFY(next.closeTypes.isEmpty());
        QCOMPARE(onAir.app.sandbox.route("dealLive").count(), 0);
    }

    void theViewerPaysEachHalfMinuteUntilHisHeartsRunOut()
    {
        Visit visit;
        TestApp &app = visit.app;
        app.sandbox.account("viewer").hearts = 2 * price + 1;
        app.sandbox.answerOneToOne(Studio::OneToOneAnswer::KeepWaiting);
        app.device.capture.setCameraCount(0);
        Side viewer;
        viewer->play();
        AWAIT_EQ(app.alert(), viewerWaits);
        app.clock.setMode(TestClock::Mode::Frozen);
        app.sandbox.answerOneToOne(Studio::OneToOneAnswer::Accept);
        AWAIT_EQ(viewer->useMoney(), price);
        QVERIFY(app.alert().isEmpty());
        const Value fields = visit.payments.lastFields();
        QCOMPARE(Value::list({fields["param[action]"], fields["param[mediaCode]"], fields["param[coin]"]}),
                 Value::list({"spon", Live::oneToOne, "5"}));
        QCOMPARE(URLManager::live_watch_data["deal"]["coin"], Value(price));

        app.clock.advance(30s);
        AWAIT_EQ(viewer->useMoney(), 2 * price);
        visit.payments.answerNext({.body = "<html>"});
        app.clock.advance(30s);
        AWAIT_EQ(visit.payments.count(), 3);
        app.clock.advance(30s);
        AWAIT_EQ(viewer.closeTypes, QList{CloseType::notMoneyClose});
        QCOMPARE(visit.payments.count(), 4);
        QCOMPARE(viewer->useMoney(), 2 * price);
        QVERIFY(mediaRtmp(app).calls("publish").empty());
    }

    void payingEnds_data()
    {
        QTest::addColumn<QString>("cause");
        for (const char *cause : {"refusal", "stop on a silent server", "dropped connection"})
            QTest::newRow(cause) << cause;
    }

    void payingEnds()
    {
        QFETCH(QString, cause);
        Visit visit;
        TestApp &app = visit.app;
        if (cause == "refusal")
            visit.payments.refuseNext("점검 중입니다.", "busy");
        Side viewer;
        viewer->play();
        AWAIT(viewer->useMoney() > 0 || URLManager::live_watch_return["code"] == "busy");

        if (cause == "stop on a silent server") {
            mediaRtmp(app).stall();
            viewer->stop();
        } else if (cause == "dropped connection") {
            mediaRtmp(app).cutAll();
            AWAIT(viewer.heard.contains("closed"));
            viewer->changeScreen();
            QVERIFY(holdsNoDevice(app));
        }
        app.clock.advance(31s);

        // Any payment would have gone out before this request.
        bool isAnswered = false;
        APIService::send("info", {}, {this, [&](const Value &) { isAnswered = true; }});
        AWAIT(isAnswered);
        QCOMPARE(visit.payments.count(), 1);
        QVERIFY(viewer.closeTypes.isEmpty());
        AWAIT_EQ(viewer.heard.count("closed"), cause == "refusal" ? 0 : 1);
    }
};

QTEST_MAIN(MultiPlayerTest)
#include "MultiPlayerTest.moc"
