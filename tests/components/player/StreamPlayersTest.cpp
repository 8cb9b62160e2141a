#include "components/player/LivePlayer.h"
#include "components/player/PlayerRig.h"
#include "components/player/WatchPlayer.h"
#include "platform/media/Camera.h"
#include "platform/media/PlaybackStream.h"
#include "support/peers/NginxRtmp.h"
#include "support/peers/StreamClient.h"
#include "support/screen/Scene.h"
#include "utils/GlobalVars.h"
#include "utils/device/DeviceSetting.h"

using namespace sandbox;
using Status = Player::Status;

class StreamPlayersTest : public QObject
{
    Q_OBJECT

    /// Logs "caster" in with a broadcast of his own, and names its stream.
    static QString startOwnBroadcast(TestApp &app)
    {
        app.startAs("caster");
        const Channel &channel =
            app.sandbox.world().startBroadcast({.casterId = "caster", .isSimulated = false});
        grantChannel(app, channel.code);
        return channel.stream();
    }

private slots:
    void aViewerWatchesWithoutCredentials()
    {
        TestApp app;
        app.startAs("viewer");
        grantChannel(app, Live::free);
        PlayerRig<WatchPlayer> rig;
        rig->play();
        QVERIFY(moves(rig->video()));
        QCOMPARE(connects(app), Value::list({Value::list()}));
        QCOMPARE(rig.shown(), {&rig->video()});
        AWAIT_EQ(rig->stream()->bufferTime(), Milliseconds(15s));

        QCOMPARE(rig->stream()->volume(), 1.0);
        rig->setVol(30);
        QCOMPARE(rig->stream()->volume(), 0.3);

        QCOMPARE(rig->video().geometry(), QRectF(0, 0, 1080, 810));
        Stage::current().setAspectRatio(Stage::AspectRatio::Landscape);
        rig->playerResize();
        QCOMPARE(rig->video().geometry(), QRectF(290, 0, 1340, 1005));

        rig->stop();
        AWAIT_EQ(rig.heard, QStringList{"started", "stopped", "closed"});
        QVERIFY(rig.shown().isEmpty());
        AWAIT(mediaRtmp(app).peers().isEmpty());
    }

    void aMissingStreamAsksTheRoomToCloseOnce()
    {
        TestApp app;
        app.start();
        grantChannel(app, Live::free);
        URLManager::channel_now_data->casterStream = "live/gone";
        PlayerRig<WatchPlayer> rig;
        connect(rig.player.get(), &Player::close, rig.player.get(), &Player::stop);
        rig->play();
        AWAIT_EQ(rig.heard, QStringList{"closed"});
        QCOMPARE(rig.closeTypes, {CloseType::streamNotFoundClose});
        AWAIT(mediaRtmp(app).peers().isEmpty());
    }

    void stopEndsInOneClosed_data()
    {
        QTest::addColumn<QString>("connection");
        for (const char *connection : {"never made", "under way", "failed", "dropped", "silent"})
            QTest::newRow(connection) << connection;
    }

    void stopEndsInOneClosed()
    {
        QFETCH(QString, connection);
        TestApp app;
        app.start();
        grantChannel(app, Live::free);
        PlayerRig<WatchPlayer> rig;
        if (connection != "never made")
            rig->play();
        if (connection == "failed") {
            mediaRtmp(app).refuseConnects(RtmpServer::Refusal::HangUp);
            AWAIT(rig->status() == Status::failed);
            QVERIFY(rig.heard.isEmpty());
        } else if (connection == "dropped") {
            AWAIT(rig.heard.contains("started"));
            mediaRtmp(app).cutAll();
            AWAIT(rig.heard.contains("closed"));
        } else if (connection == "silent") {
            AWAIT(rig.heard.contains("started"));
            mediaRtmp(app).stall();
        }

        rig.heard.clear();
        rig->stop();
        rig->stop();
        QVERIFY(rig.heard.isEmpty());
        AWAIT(rig.heard.contains("closed"));
        app.clock.advance(3s);
        settle();
        QCOMPARE(rig.heard.count("closed"), 1);
    }

    void aRecordingPausesSeeksAndEnds_data()
    {
        QTest::addColumn<bool>("isFromNginx");
        QTest::newRow("sandbox") << false;
        QTest::newRow("nginx") << true;
    }

    void aRecordingPausesSeeksAndEnds()
    {
        QFETCH(bool, isFromNginx);
        std::optional<NginxRtmp> nginx;
        if (isFromNginx) {
            const QString options =
                "-f lavfi -i testsrc=s=64x48:r=10:d=180 -c:v flv -g 5 -flvflags add_keyframe_index";
            ChildProcess ffmpeg("ffmpeg", options.split(' ') << nginx.emplace().vodFolder() + "/show.flv");
            QVERIFY2(ffmpeg.succeeds(), ffmpeg.errors());
        }
        TestApp app;
        app.start();
        Recording &recording = app.sandbox.recording(Vod::free);
        recording.duration = 180s;
        if (nginx) {
            recording.mediaServer = nginx->vodAddress();
            recording.stream = "show";
        }
        grantChannel(app, Live::free);
        grantRecording(app, Vod::free);
        PlayerRig<WatchPlayer> rig;
        rig->play();
        QVERIFY(moves(rig->video()));
        QCOMPARE(rig->total_time(), 180);

        rig->seekStart();
        AWAIT(rig->status() == Status::paused);
        rig->seekEnd(503);
        QCOMPARE(rig->position(), 90.0);
        AWAIT(rig->status() == Status::playing);
        QVERIFY(moves(rig->video()));
        QVERIFY(rig->streamTime() >= 88s && rig->streamTime() < 110s);

        // A drag leaves a paused recording paused.
        rig->pause();
        AWAIT(rig->status() == Status::paused);
        rig->seekStart();
        rig->seekEnd(995);
        QVERIFY(rig->stream()->isPaused());
        rig->pause();
        AWAIT(rig.heard.contains("stopped"));
        AWAIT(rig.heard.endsWith("closed"));
        QVERIFY(!rig->streamTime());
    }

    void anotherRecordingStartsWithoutClosed_data()
    {
        QTest::addColumn<QString>("first");
        for (const char *first : {"connecting", "playing", "dropped", "played out"})
            QTest::newRow(first) << first;
    }

    void anotherRecordingStartsWithoutClosed()
    {
        QFETCH(QString, first);
        TestApp app;
        app.start();
        app.sandbox.recording(Vod::brief).duration = 1s;
        app.sandbox.recording(Vod::bought).duration = 77s;
        grantRecording(app, first == "played out" ? Vod::brief : Vod::free);
        PlayerRig<WatchPlayer> rig;
        connect(rig.player.get(), &Player::stopped, rig.player.get(), &Player::play);
        rig->play();
        if (first != "connecting")
            AWAIT(rig->duration() > 0);
        if (first == "dropped") {
            mediaRtmp(app).cutAll();
            AWAIT(rig.heard.contains("closed"));
        }

        rig.heard.clear();
        grantRecording(app, Vod::bought);
        if (first != "played out")
            rig->reset();
        AWAIT_EQ(rig->total_time(), 77);
        QVERIFY(moves(rig->video()));
        QCOMPARE(rig->duration(), 77.0);
        QCOMPARE(rig.heard, (QStringList{"stopped", "started"}));
        AWAIT_EQ(mediaRtmp(app).peers().size(), 1);
    }

    void theCasterPreviewsPublishesAndSwitchesCamera()
    {
        TestApp app;
        const QString stream = startOwnBroadcast(app);
        PlayerRig<LivePlayer> rig;
        QVERIFY(moves(rig->video()));
        QCOMPARE(connects(app), Value::list());

        rig->play();
        AWAIT(rig.heard.contains("started"));
        QCOMPARE(connects(app), Value::list({Value::list({"caster", URLManager::sessionKey(), "pelora"})}));
        StreamClient viewer(app.sandbox.mediaServer().address());
        viewer.stream->play(stream);

        for (const int camera : {1, 0}) {
            GlobalVars::vars.index = camera;
            rig->changeScreen();
            QCOMPARE(app.device.capture.openCameras(), {camera});
            QCOMPARE(rig->video().isMirrored(), camera == 1);
            viewer.packets.clear();
            AWAIT(viewer.pictures().size() > 3 && viewer.packets.size() > viewer.pictures().size() + 3);
        }
        QCOMPARE(mediaRtmp(app).calls("publish").size(), 1u);

        rig->stop();
        QVERIFY(holdsNoDevice(app));
        AWAIT_EQ(rig.heard, QStringList{"started", "closed"});
        QVERIFY(!app.sandbox.mediaServer().isPublished(stream));
    }

    void aCasterWithoutCameraLetsGoOfEverythingWhenDropped()
    {
        TestApp app;
        app.device.capture.setCameraCount(0);
        const QString stream = startOwnBroadcast(app);
        PlayerRig<LivePlayer> rig;
        rig->play();
        AWAIT(app.sandbox.mediaServer().isPublished(stream));
        rig->changeScreen();
        rig.player.reset();
        AWAIT(holdsNoDevice(app) && mediaRtmp(app).peers().isEmpty());
        QVERIFY(rig.shown().isEmpty());
    }

    void theQualityLetterSetsTheCamera()
    {
        const TestApp app;
        const auto settings = [](const char *letter) {
            return DeviceSetting::cameraSetting(letter, 0)->settings();
        };
        QCOMPARE(settings("L"), (VideoSettings{{480, 360}, 15, 0, 70, 3}));
        QCOMPARE(settings("H"), (VideoSettings{{480, 360}, 15, 360'000, 90, 2}));
        QCOMPARE(settings(""), (VideoSettings{{480, 360}, 15, 360'000, 80, 3}));
        QVERIFY(!DeviceSetting::cameraSetting("M", 2));
    }

    void theLayoutDrawsTheContainersVideosInOrder()
    {
        VideoContainer container;
        Scene scene("Item { width: 200; height: 200; Repeater { id: host; "
                    "VideoContainerLayout { required property var modelData; container: modelData } } }");
        auto back = std::make_unique<Video>();
        Video front;
        back->setGeometry({0, 0, 200, 150});
        front.setGeometry({0, 0, 40, 30});
        container.add(front, VideoContainer::Layer::Top);
        scene.item("host")->setProperty("model", QVariantList{QVariant::fromValue(&container)});
        container.add(*back, VideoContainer::Layer::Bottom);

        const QString widths =
            "Array.from(host.itemAt(0).children).filter(c => c.video).map(c => c.width).join()";
        QCOMPARE(scene.evaluate(widths), "200,40");
        back.reset();
        QCOMPARE(scene.evaluate(widths), "40");
    }
};

QTEST_MAIN(StreamPlayersTest)
#include "StreamPlayersTest.moc"
