/*
 * Plays live channels and a recording from a real nginx-rtmp in the viewer's room, then sends a
 * caster's broadcast to it for ffmpeg to read back. A test starts the server first and writes its
 * address into the sandbox before a room is opened. The server's log then serves as the signal for
 * what has arrived: the tests wait for its play, publish and deleteStream lines instead of a fixed
 * time.
 */
#include "support/app/RoomApp.h"
#include "support/media/FakeSpeaker.h"
#include "support/media/Samples.h"
#include "support/peers/NginxRtmp.h"

namespace Live = sandbox::Live;

/// The room with nginx-rtmp as its media server, and ffmpeg as the other side.
class RoomOnNginxTest : public QObject
{
    Q_OBJECT

    static QStringList words(const QString &text) { return text.split(' '); }

    // Options of ffmpeg's RTMP protocol. They hold for the address that follows them, so they
    // stand before the output when ffmpeg publishes and before "-i" when it reads.
    static QStringList streamOf(const QString &name) { return {"-rtmp_app", "live", "-rtmp_playpath", name}; }

private slots:
    void playsAndSwitchesLiveChannels()
    {
        // Declared ahead of the app and so destroyed after it: the server outlasts the player's
        // connection.
        NginxRtmp nginx;
        // The speaker's callback holds a reference to this flag, so it too has to outlive the app.
        bool isHeard = false;
        RoomApp app("viewer", TestApp::Display::Window);
        // One sample above 1000, about 3% of the 16-bit peak of 32767, counts as sound. The flag
        // is only ever raised here, so a silent block after a loud one does not take it back.
        app.device.makeSpeaker = [&] {
            return std::make_unique<FakeSpeaker>(1, [&](const QList<qint16> &samples) {
                isHeard |= std::ranges::any_of(samples, [](qint16 sample) { return sample > 1000; });
            });
        };
        // The viewer comes first and the stream second: ffmpeg starts when the server has logged
        // the play, so the app is subscribed before the first frame is published. "-g 5" asks for
        // a key frame at least every five frames, which lets the decoder begin soon within the
        // four seconds.
        const auto watchWhatFfmpegSends = [&](const QString &code) {
            const sandbox::Channel &channel = app.sandbox.channel(code);
            app.finger().tap(channel.title);
            AWAIT(nginx.log().contains("play: name='" + channel.stream().toUtf8()));
            app.awaitChat();
            ChildProcess ffmpeg("ffmpeg", Samples::ffmpegInputs(4s)
                                                  + words("-c:v libx264 -g 5 -c:a aac -f flv")
                                                  + streamOf(channel.stream())
                                              << nginx.liveAddress());
            // On the second channel the flag is still up from the first, and playUntil would be
            // content at once. Cleared here, it needs samples that are played from now on.
            isHeard = false;
            app.awaitMovingPictures();
            app.playUntil([&] { return isHeard; }, "the sound plays");
            QVERIFY2(ffmpeg.succeeds(), ffmpeg.errors());
        };
        // Both channels get the address before the first tap, so the later switch finds its server
        // as well.
        for (const QString &code : {Live::free, Live::second})
            app.sandbox.channel(code).mediaServer = nginx.liveAddress();

        watchWhatFfmpegSends(Live::free);
        // The second channel is picked from the list inside the room, which makes it a switch and
        // not a new entry.
        app.finger().tap("방송목록");
        watchWhatFfmpegSends(Live::second);
        QCOMPARE(seen(app.room()->caster_name()), "먹보형(mukbo)");

        app.pressBack();
        app.answer(RoomApp::exitQuestion);
        app.awaitRoomGone();
    }

    void playsARecordingToItsEnd()
    {
        NginxRtmp nginx;
        // No "-f" here: ffmpeg takes the container from the ending of the file name. The
        // recording's stream below is that name without the ending.
        ChildProcess ffmpeg("ffmpeg", Samples::ffmpegInputs(4s) + words("-c:v libx264 -g 5 -c:a aac")
                                          << nginx.vodFolder() + "/show.flv");
        // The file has to be complete before the app asks for it, or its length could fall short
        // of four seconds.
        QVERIFY2(ffmpeg.succeeds(), ffmpeg.errors());
        RoomApp app("viewer");
        app.sandbox.recording(sandbox::Vod::free).mediaServer = nginx.vodAddress();
        app.sandbox.recording(sandbox::Vod::free).stream = "show";

        app.openRecording(sandbox::Vod::free);
        app.awaitMovingPictures();
        app.playUntil([&] { return !app.alert().isEmpty(); }, "the recording ends");
        // Read while the alert is still open, since the room goes once it is answered. Position
        // and length agree, so the end was reached and not merely announced.
        QCOMPARE(app.room()->recording()->playTime(), "00:04 / 00:04");
        app.answer("재생이 종료 되었습니다.");
        app.awaitRoomGone();
    }

    void ffmpegReadsABroadcastBackWithItsSound()
    {
        NginxRtmp nginx;
        RoomApp app("caster");
        app.sandbox.addresses().media = nginx.liveAddress();
        app.openPreview();
        app.goOnAir();

        QTemporaryDir folder;
        const QString picture = folder.filePath("picture.png");
        // One input feeds two outputs: a single frame goes into the PNG, then one second of mono
        // 16-bit samples goes to the standard output, from which the tone is measured.
        // "-analyzeduration" counts microseconds, so probing is limited to one second.
        ChildProcess reader("ffmpeg", words("-v error -analyzeduration 1000000")
                                          + streamOf(URLManager::channel_now_data->casterStream)
                                          + QStringList{"-i", nginx.liveAddress(), "-frames:v", "1", picture}
                                          + words("-t 1 -ac 1 -f s16le -"));
        QVERIFY2(reader.succeeds(), reader.errors());
        QCOMPARE(QImage(picture).size(), QSize(480, 360));
        // Only the strength at the generated tone's own frequency is measured, so noise elsewhere
        // in the spectrum does not pass for it. A quarter of the generated amplitude is enough.
        QVERIFY(Samples::amplitudeAt(GeneratedCapture::toneHertz, Samples::fromBytes(reader.output()), 1)
                > GeneratedCapture::toneAmplitude / 4);

        app.device.goToBackground();
        app.awaitRoomGone();
        // The log line may be written after the room has gone, so it is awaited and not compared
        // at once.
        AWAIT(nginx.log().contains("deleteStream"));
    }

    /// The server goes while the caster is on air, or has no such application and closes the connection.
    void aBroadcastThatTheServerEndsOrRefusesIsEnded_data()
    {
        // The value is used twice: as the application in the server's address, and to choose how
        // far the broadcast gets before it ends.
        QTest::addColumn<QString>("application");
        QTest::addRow("gone on air") << "live";
        QTest::addRow("an application that it lacks") << "studio";
    }

    void aBroadcastThatTheServerEndsOrRefusesIsEnded()
    {
        QFETCH(QString, application);
        NginxRtmp nginx;
        RoomApp app("caster");
        app.sandbox.addresses().media = nginx.address(application);
        app.openPreview();
        app.room()->ownBroadcast()->broadcastingStartAlert();
        app.answer(RoomApp::startQuestion);
        // Only this row reaches the chat and a publish. The server is stopped after it has logged
        // the publish, so that a running broadcast is lost and not one that is still starting.
        if (application == "live") {
            app.awaitChat();
            AWAIT(nginx.log().contains("publish: name='"
                                       + URLManager::channel_now_data->casterStream.toUtf8()));
            nginx.stop();
        }
        // Both rows meet here: lost or refused, the caster is told the same, and his channel has
        // to disappear from the sandbox.
        app.answer("방송이 종료 되었습니다.");
        app.awaitRoomGone();
        AWAIT(!app.sandbox.world().findChannelOf("caster"));
    }
};

QTEST_MAIN(RoomOnNginxTest)
#include "RoomOnNginxTest.moc"
