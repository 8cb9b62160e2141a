/*
 * Publishes pictures and sound from fake capture devices to a scripted server, and checks what
 * arrives there, which devices stay open and how the stream ends. A Scene connects and waits until
 * publishing has started; the tests then swap cameras, stall the server or close the stream while
 * the clock is moved. The packets that the server has kept are the evidence: they are searched by
 * kind and timestamp, or decoded again to see a colour.
 */
#include "platform/media/codec/VideoDecoder.h"
#include "support/core/Testing.h"
#include "support/media/MediaClients.h"
#include "support/media/ScriptedMediaServer.h"

using Kind = MediaPacket::Kind;

namespace {

struct Scene : MediaPhone {
    Scene()
    {
        QVERIFY(waitUntil([this] { return publisher.heard.removeOne("Publish.Start"); }));
    }

    /// Waits for a picture or a sound that is captured from now on.
    [[nodiscard]] bool sendsFresh(Kind kind)
    {
        // Timestamps are compared with the time since the Scene began, so packets that were
        // captured earlier but arrive late do not count.
        const Milliseconds now = Clock::now() - start;
        return runsUntil([&] {
            return std::ranges::any_of(server.received, [&](const MediaPacket &packet) {
                return packet.kind == kind && packet.timestampMs > now.count();
            });
        });
    }

    // Decodes everything from the first packet on, because later pictures may build on earlier
    // ones. Before the first picture it gives an invalid colour, whose parts are 0, so a wait for
    // a strong colour goes on.
    QColor lastPicturesCorner() const
    {
        VideoDecoder decoder;
        Picture last;
        for (const MediaPacket &packet : server.received) {
            if (packet.kind == Kind::Video) {
                for (const TimedPicture &decoded : decoder.decode(packet, 0ms))
                    last = decoded.picture;
            }
        }
        return last.isNull() ? QColor() : last.toImage().pixelColor(4, 4);
    }

    // Set before the publisher is built, as the origin for the times that are compared with
    // timestamps.
    Milliseconds start = Clock::now();
    ScriptedMediaServer server;
    Publisher publisher{server.address(), "me"};
};

} // namespace

class PublishStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void aCameraShowsWithoutAConnectionAndClosesWithItsLastUser()
    {
        MediaPhone phone;
        // There is no such camera here, so the result is null.
        QVERIFY(!Camera::open(2, Publisher::settings));

        Video preview;
        auto camera = Camera::open(1, Publisher::settings);
        preview.attachCamera(Camera::open(1, Publisher::settings));
        // The camera was opened twice but counts as one device, and the preview still uses it.
        camera.reset();
        QCOMPARE(phone.device.capture.openCameras(), QList{1});
        // Stops one millisecond short of two seconds, so that a picture due right then is not
        // counted.
        phone.clock.advance(1999ms);
        QCOMPARE(preview.pictureCount(), 30);
        QCOMPARE(preview.picture().size(), QSize(480, 360));

        preview.attachCamera(nullptr);
        QVERIFY(phone.device.capture.openCameras().isEmpty());
    }

    void theCameraIsSwappedOnTheSameStream()
    {
        Scene scene;
        // The first camera's corner is blue and the second one's red, which tells from the
        // received pictures whose they are.
        QVERIFY(scene.runsUntil([&] { return scene.lastPicturesCorner().blue() > 200; }));
        QVERIFY(scene.lastPicturesCorner().red() < 120);

        scene.publisher.stream->attachCamera(Camera::open(1, Publisher::settings));
        QCOMPARE(scene.device.capture.openCameras(), QList{1});
        QVERIFY(scene.runsUntil([&] { return scene.lastPicturesCorner().red() > 200; }));
        // A single publish call shows that the swap did not start the stream anew.
        QCOMPARE(scene.server.calls("publish").size(), 1u);
    }

    void aServerThatStopsReadingIsNotOwedTheBacklog()
    {
        Scene scene;
        // Large pictures soon fill the system's own buffers.
        scene.publisher.stream->attachCamera(
            Camera::open(0, {.size = {480, 360}, .quality = 100, .keyFrameInterval = 1}));
        scene.server.stall();
        // When they are full depends on how fast this machine encodes, so time counts from the last write.
        const RtmpStream link(scene.publisher.connection);
        Milliseconds lastWrite = Clock::now();
        connect(&link, &RtmpStream::bytesSent, [&] { lastWrite = Clock::now(); });
        // Clogged means that bytes are waiting and none has been written for ten seconds.
        QVERIFY(scene.runsUntil([&] { return link.unsentBytes() > 0 && Clock::now() >= lastWrite + 10s; }));
        const Milliseconds cloggedAt = lastWrite - scene.start;
        scene.server.resume();
        // Once a fresh picture has arrived, whatever was sent before it is in as well, so the
        // counts below are final.
        QVERIFY(scene.sendsFresh(Kind::Video));

        const auto countLate = [&](Kind kind) {
            return std::ranges::count_if(scene.server.received, [&](const MediaPacket &packet) {
                // The window from one to four seconds after the clog lies well inside the stall of
                // at least ten. Its pictures must have been discarded, while some of its sound
                // must still arrive.
                const Milliseconds sinceClog = Milliseconds(packet.timestampMs) - cloggedAt;
                return packet.kind == kind && sinceClog > 1s && sinceClog < 4s;
            });
        };
        QCOMPARE(countLate(Kind::Video), 0);
        QVERIFY(countLate(Kind::Audio) > 0);
    }

    void closingOnAStalledServerIsPromptAndReleasesTheHardware()
    {
        Scene scene;
        QVERIFY(scene.sendsFresh(Kind::Audio));
        scene.server.stall();
        scene.publisher.stream->close();
        // Checked straight after close(), without moving the clock: the devices may not wait for a
        // server that does not read.
        QVERIFY(scene.device.capture.openCameras().isEmpty());
        QVERIFY(!scene.device.capture.isMicrophoneOpen());

        // The stalled server cannot confirm, so the stream must report the end by itself within a
        // second, and just once.
        scene.clock.advance(1s);
        QCOMPARE(scene.publisher.heard, QStringList{"Unpublish.Success"});
    }
};

QTEST_GUILESS_MAIN(PublishStreamTest)
#include "PublishStreamTest.moc"
