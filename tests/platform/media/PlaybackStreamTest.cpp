/*
 * Feeds slices of a generated clip from a scripted server to a PlaybackStream, and judges it by
 * the codes heard, the number of the picture that shows and the stream's time. A Scene connects
 * and waits for the start; a test then sends packets with receive(), server codes with hear(), and
 * lets time pass on a hand-moved clock. Pictures lie 200 ms apart and are numbered from 0, so
 * picture 12 is the one at 2400 ms. What a test sends and how far it moves the clock together
 * decide which picture it may expect.
 */
#include "platform/media/codec/PacketHeader.h"
#include "support/core/Testing.h"
#include "support/media/FakeSpeaker.h"
#include "support/media/MediaClients.h"
#include "support/media/Samples.h"
#include "support/media/ScriptedMediaServer.h"

#include <QRandomGenerator>

namespace {

const std::vector<MediaPacket> &clip()
{
    // Made on the first call and then shared by the tests, so it is handed out as const.
    static const auto packets = Samples::clip(40s);
    return packets;
}

/// The clip as a live server sends it to a viewer who comes in at that time: the sound's configuration and
/// the sound at once, but the pictures only from the next key frame, right after their configuration.
std::vector<MediaPacket> clipJoinedAt(Milliseconds from)
{
    std::vector<MediaPacket> packets;
    std::optional<MediaPacket> videoConfiguration;
    bool hasKeyFrame = false;
    // A copy, because some packets get a new timestamp and the shared clip must stay as it is.
    for (MediaPacket packet : clip()) {
        const PacketHeader::Role role = PacketHeader::read(packet)->role;
        const bool isVideo = packet.kind == MediaPacket::Kind::Video;
        if (role == PacketHeader::Role::Configuration && isVideo) {
            videoConfiguration = packet;
        } else if (role == PacketHeader::Role::Configuration) {
            packet.timestampMs = quint32(from.count());
            packets.push_back(packet);
        } else if (packet.timestampMs >= from.count() && (!isVideo || hasKeyFrame)) {
            // Pictures ahead of the first key frame match neither this branch nor the next and are
            // dropped. From 500 ms on, those at 600 and 800 ms are lost and the key frame at 1000
            // ms is the first to pass.
            packets.push_back(packet);
        } else if (packet.timestampMs >= from.count() && role == PacketHeader::Role::KeyFrame) {
            hasKeyFrame = true;
            // Relies on the clip's video configuration coming before this key frame; otherwise the
            // optional would be empty here.
            videoConfiguration->timestampMs = packet.timestampMs;
            packets.push_back(*videoConfiguration);
            packets.push_back(packet);
        }
    }
    return packets;
}

struct Scene : MediaPhone {
    explicit Scene(PlaybackSource source, Milliseconds bufferTime = 2s)
        : watcher(server.address(), "clip", source, bufferTime)
    {
        device.makeSpeaker = [] { return std::make_unique<FakeSpeaker>(); };
        // The code is taken out of the list, so that a test starts with an empty one.
        QVERIFY(waitUntil([this] { return heard.removeOne("Play.Start"); }));
    }

    // The range is picked by the clip's own times and shiftMs then moves the timestamps: 0s to 40s
    // with a shift of 40'000 sends the clip again as seconds 40 to 80.
    void receive(Milliseconds from, Milliseconds to, quint32 shiftMs = 0,
                 const std::vector<MediaPacket> &packets = clip())
    {
        server.send(packets, from, to, shiftMs);
        QVERIFY(server.isHeardBy(heard));
    }

    void hear(const QString &code)
    {
        server.report(code);
        QVERIFY(server.isHeardBy(heard));
    }

    // A code that is already in the list ends the wait at once, so this cannot wait for a second
    // one of the same kind.
    [[nodiscard]] bool playsUntil(const QString &code)
    {
        return runsUntil([&] { return heard.contains(code); });
    }

    // The order matters: the watcher is built with the server's address, and the two references
    // below point into the watcher.
    ScriptedMediaServer server;
    Watcher watcher;
    PlaybackStream &stream = *watcher.stream;
    QStringList &heard = watcher.heard;
};

} // namespace

class PlaybackStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void theBufferTimeGatesOnlyTheStartAndTheRestart()
    {
        Scene scene(PlaybackSource::Live);
        scene.receive(0s, 1s);
        // One second is less than the buffer time of two, so the first picture shows but the time
        // stands still.
        AWAIT_EQ(scene.watcher.showing(), 0);
        scene.clock.advance(5s);
        QCOMPARE(scene.stream.time(), 0ms);
        QCOMPARE(scene.heard, QStringList());

        scene.receive(1s, 2600ms);
        QCOMPARE(scene.heard, QStringList{"Buffer.Full"});
        // Playback has begun, so a longer buffer time must not halt it. It runs out at 2600 ms,
        // with picture 12 as the last.
        scene.stream.setBufferTime(15s);
        QVERIFY(scene.playsUntil("Buffer.Empty"));
        QCOMPARE(scene.watcher.showing(), 12);

        scene.stream.setBufferTime(2s);
        // After running empty, the buffer holds 1.4 seconds from 2600 ms on, too little to
        // restart. Data up to 5 s makes it 2.4 seconds.
        scene.receive(2600ms, 4s);
        scene.clock.advance(5s);
        QVERIFY(scene.stream.time() < 2600ms);
        scene.receive(4s, 5s);
        // Counts the codes, because Buffer.Empty is already in the list from the first time.
        QVERIFY(scene.runsUntil([&] { return scene.heard.size() == 4; }));
        QCOMPARE(scene.heard, (QStringList{"Buffer.Full", "Buffer.Empty", "Buffer.Full", "Buffer.Empty"}));
        QCOMPARE(scene.watcher.showing(), 24);
    }

    void aStartBetweenKeyFramesHasPictureAndSoundBeginTogether()
    {
        // The clip has a key frame every second, and this start falls half-way between two.
        Scene scene(PlaybackSource::Live);
        qsizetype writtenSamples = 0;
        // Replaces the Scene's speaker before the first sound is sent, so that the samples are
        // counted from the beginning.
        scene.device.makeSpeaker = [&] {
            return std::make_unique<FakeSpeaker>(
                1, [&](const QList<qint16> &samples) { writtenSamples += samples.size(); });
        };
        const auto packets = clipJoinedAt(500ms);
        scene.server.describe(Value::record().with({{"videocodecid", int(VideoCodec::H264)}}));
        // The sound starts at 500 ms and spans 2.3 seconds, but from the key frame at 1000 ms on
        // there are just 1.8. Playback must not start on the sound alone.
        scene.receive(0s, 2800ms, 0, packets);
        AWAIT_EQ(scene.watcher.showing(), 5);
        scene.clock.advance(1s);
        QCOMPARE(scene.heard, QStringList());

        scene.receive(2800ms, 3200ms, 0, packets);
        QCOMPARE(scene.heard, QStringList{"Buffer.Full"});
        scene.hear("Play.Stop");
        QVERIFY(scene.playsUntil("Play.Stop"));
        QCOMPARE(scene.watcher.showing(), 15);
        // Only the sound from the key frame on is heard.
        const Milliseconds heard(writtenSamples * 1000 / (Speaker::sampleRate * Speaker::channelCount));
        QVERIFY2(std::chrono::abs(heard - 2200ms) < 100ms, qPrintable(QString::number(heard.count())));
    }

    void aLiveStreamThatFallsBehindSkipsToAKeyFrame()
    {
        Scene scene(PlaybackSource::Live);
        scene.receive(0s, 2800ms);
        scene.clock.advance(100ms);
        QVERIFY(scene.stream.time() < 200ms);

        scene.receive(2800ms, 10'500ms);
        scene.clock.advance(100ms);
        // Picture 40 is the key frame at 8 s, which lies 2.5 seconds before the newest data. The
        // one at 9 s would leave less than the buffer time of two seconds.
        AWAIT_EQ(scene.watcher.showing(), 40);
    }

    void playsOnAcrossBreaksInTheTimestamps_data()
    {
        QTest::addColumn<quint32>("firstShiftMs");
        QTest::addColumn<quint32>("secondShiftMs");
        // The stamps cross the largest 24-bit number about one second into the clip. RTMP sends
        // larger ones in an extended field.
        QTest::newRow("past 24 bits") << 0xffffffu - 1000 << 0xffffffu - 1000;
        // As unsigned numbers these start 1000 below the wrap, so the stamps begin again at 0
        // after one second.
        QTest::newRow("past 32 bits") << quint32(-1000) << quint32(-1000);
        // The clip's third and fourth seconds are stamped 0 to 2 s again.
        QTest::newRow("restart") << 0u << quint32(-2000);
        QTest::newRow("leap") << 0u << 3'600'000u;
    }

    void playsOnAcrossBreaksInTheTimestamps()
    {
        QFETCH(quint32, firstShiftMs);
        QFETCH(quint32, secondShiftMs);
        // Four seconds of clip cannot fill this buffer time, and a leap of an hour in the stamps
        // must not pass for a full buffer either.
        Scene scene(PlaybackSource::Live, 15s);
        scene.receive(0s, 2s, firstShiftMs);
        scene.receive(2s, 4s, secondShiftMs);
        scene.hear("Play.Stop");
        QVERIFY(scene.playsUntil("Play.Stop"));
        QCOMPARE(scene.watcher.showing(), 19);
        // The stream's time counts what was played, so it ends near 4 s whatever the stamps said.
        QVERIFY(std::chrono::abs(scene.stream.time() - 4s) < 200ms);
    }

    void theServersStopWaitsForTheLastPictureEvenWithoutAConnection()
    {
        Scene scene(PlaybackSource::Recording);
        scene.receive(0s, 6s);
        scene.hear("Play.Stop");
        scene.server.cutAll();
        AWAIT(!scene.watcher.connection.isOpen());
        // The stop has arrived but is held back while pictures remain to be shown.
        QCOMPARE(scene.heard, QStringList{"Buffer.Full"});

        QVERIFY(scene.playsUntil("Play.Stop"));
        QCOMPARE(scene.watcher.showing(), 29);
        // No Buffer.Empty comes at the end, since the stream already knows that nothing more will
        // follow.
        QCOMPARE(scene.heard, (QStringList{"Buffer.Full", "Play.Stop"}));
    }

    void closingEndsInExactlyOneStop_data()
    {
        QTest::addColumn<QString>("server");
        // Whether the stop is due without the clock being moved.
        QTest::addColumn<bool>("isPrompt");
        QTest::newRow("confirms") << "confirms" << true;
        QTest::newRow("has sent all") << "ended" << true;
        QTest::newRow("is gone") << "gone" << true;
        QTest::newRow("goes") << "goes" << true;
        QTest::newRow("is late") << "late" << false;
    }

    void closingEndsInExactlyOneStop()
    {
        QFETCH(QString, server);
        QFETCH(bool, isPrompt);
        Scene scene(PlaybackSource::Recording);
        scene.receive(0s, 6s);
        if (server == "ended")
            scene.hear("Play.Stop");
        if (server == "gone") {
            scene.server.cutAll();
            AWAIT(!scene.watcher.connection.isOpen());
        }

        scene.heard.clear();
        scene.stream.close();
        scene.stream.close();
        // close() must not report from within the call, and the second call must not add a stop of
        // its own.
        QVERIFY(scene.heard.isEmpty());
        if (server == "confirms")
            scene.server.report("Play.Stop");
        if (server == "goes")
            scene.server.cutAll();
        if (isPrompt)
            AWAIT_EQ(scene.heard, QStringList{"Play.Stop"});

        // In the late case the stream has to give the stop by itself within this second. In the
        // others a surplus stop would have its chance to show.
        scene.clock.advance(1s);
        if (server == "late") {
            // The confirmation comes after the stream's own stop, and neither it nor the closed
            // connection may cause another.
            scene.server.report("Play.Stop");
            scene.watcher.connection.close();
            AWAIT(!scene.watcher.connection.isOpen());
        }
        QCOMPARE(scene.heard, QStringList{"Play.Stop"});
    }

    void seeksWithinTheBufferByItselfAndBeyondItThroughTheServer()
    {
        Scene scene(PlaybackSource::Recording);
        scene.receive(0s, 10s);
        // Both lie within the ten seconds received, and neither falls on a key frame. They expect
        // pictures 37 and 6, so the second seek also goes backwards.
        for (const Milliseconds target : {7400ms, 1200ms}) {
            scene.stream.seek(target);
            AWAIT_EQ(scene.watcher.showing(), target / Samples::frameLength);
        }

        scene.stream.seek(30s);
        AWAIT_EQ(scene.server.calls("seek").size(), 1u);
        QCOMPARE(scene.server.calls("seek")[0].argument(0), 30'000);
        // The time shows the target at once, before the server has answered.
        QCOMPARE(scene.stream.time(), 30s);

        // These were on their way before the server heard of the seek.
        scene.receive(10s, 12s);
        scene.hear("Play.Stop");
        // Marks the point from which packets count again. The first picture after it is the one at
        // 31 s, number 155.
        scene.hear("Seek.Notify");
        scene.receive(31s, 34s);
        AWAIT_EQ(scene.watcher.showing(), 155);
        // Running empty instead of stopping shows that the stop from before the seek was
        // disregarded.
        QVERIFY(scene.playsUntil("Buffer.Empty"));
        QCOMPARE(scene.heard.count("Seek.Notify"), 3);
    }

    void aServerThatSendsTooFarAheadIsPausedAndGoesOnLater()
    {
        Scene scene(PlaybackSource::Recording);
        scene.receive(0s, 40s);
        scene.receive(0s, 40s, 40'000);
        AWAIT_EQ(scene.server.calls("pause").size(), 1u);
        QCOMPARE(scene.heard, QStringList{"Buffer.Full"});

        scene.stream.seek(35s);
        AWAIT_EQ(scene.server.calls("pause").size(), 2u);
        scene.hear("Seek.Notify");
        scene.receive(35s, 40s);
        scene.receive(0s, 40s, 40'000);
        scene.stream.seek(70s);
        // At 70 s the clip's second run is 30 seconds in, which is picture 150.
        AWAIT_EQ(scene.watcher.showing(), 150);
    }

    void survivesOpeningSeekingAndClosingAtRandom()
    {
        // The fixed seed makes every run take the same steps, so a failure can be repeated.
        QRandomGenerator random(1);
        for (int round = 0; round < 30; ++round) {
            Scene scene(PlaybackSource::Recording);
            scene.receive(0s, 8s);
            for (int step = random.bounded(20); step > 0; --step) {
                // The range reaches just past the eight seconds that were sent, so some seeks may
                // leave the buffer.
                scene.stream.seek(Milliseconds(random.bounded(8200)));
                if (random.bounded(4) == 0)
                    scene.stream.togglePause();
                scene.clock.advance(Milliseconds(random.bounded(300)));
                settle();
            }
            // Odd rounds close the stream, possibly while it is paused, and must still hear the
            // stop. Even rounds destroy it in whatever state it is.
            if (round % 2) {
                scene.stream.close();
                QVERIFY(scene.playsUntil("Play.Stop"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(PlaybackStreamTest)
#include "PlaybackStreamTest.moc"
