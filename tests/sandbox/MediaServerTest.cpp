/*
 * Sets stream clients, a bare link and ffmpeg on a media server that relays live broadcasts and
 * plays programmes from a catalogue. A test has its own server with its own clock, which moves
 * when the test advances it; the ffmpeg test lets it run. Tests compare the statuses a client
 * heard, in order, with the packets it got. Where something must not happen, catchesUp first makes
 * sure that earlier messages have been dealt with.
 */
#include "sandbox/media/MediaServer.h"
#include "platform/media/codec/AudioDecoder.h"
#include "platform/media/codec/VideoDecoder.h"
#include "platform/rtmp/RemoteSharedObject.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"
#include "support/peers/ChildProcess.h"
#include "support/peers/StreamClient.h"

using Kind = MediaPacket::Kind;
using Role = PacketHeader::Role;
using sandbox::Programme;

namespace {

/// Has the live stream "channel" and the nine-second recording "film".
struct Server : sandbox::MediaServer {
    Server()
    {
        // A programme with a duration plays as a recording, and one without as a live channel.
        // Other names, such as "live/1", exist only while somebody publishes them.
        setCatalogue([](const QString &name) -> std::optional<Programme> {
            if (name == "film")
                return Programme{.duration = 9s};
            return name == "channel" ? std::optional(Programme()) : std::nullopt;
        });
    }

    TestClock clock;
};

// The header is real and the rest is filler. That does for relaying, which goes by the role, but
// no decoder could show it.
MediaPacket picture(Role role, quint32 timestampMs, qsizetype size = 8)
{
    return {Kind::Video, timestampMs, PacketHeader::forH264(role) + QByteArray(size, 'x')};
}

Milliseconds lastPictureTime(const StreamClient &client)
{
    // Zero before the first picture, so a wait for a later time simply goes on.
    return Milliseconds(client.pictures().isEmpty() ? 0 : client.pictures().last().timestampMs);
}

/// Whatever the server had sent before has arrived when this returns.
bool catchesUp(StreamClient &client)
{
    bool isAnswered = false;
    // The stream it creates is of no use here. One connection keeps its messages in order, so the
    // answer shows that the server has handled what this client sent before and that its earlier
    // messages are in.
    client.connection.call("createStream", {}, {{&client, [&](const Value &) { isAnswered = true; }}});
    return waitUntil([&] { return isAnswered; });
}

} // namespace

class MediaServerTest : public QObject
{
    Q_OBJECT

private slots:
    void relaysABroadcastToALateViewer()
    {
        Server server;
        StreamClient caster(server.address());
        caster.stream->publish("live/1");
        caster.stream->sendMetadata(Value::record({{"width", 480}}));
        caster.stream->send(picture(Role::Configuration, 0));
        caster.stream->send(picture(Role::KeyFrame, 0));
        AWAIT_EQ(caster.heard, QStringList{"Publish.Start"});
        // The metadata, the configuration and the first key frame are at the server before the
        // viewer connects, which makes him late for all three.
        QVERIFY(catchesUp(caster));

        StreamClient viewer(server.address());
        viewer.stream->play("live/1");
        AWAIT_EQ(server.viewerCount("live/1"), 1);
        // Never reaches the viewer, since it builds on a key frame he did not get. He receives
        // three packets: the kept configuration, the key frame at 1000 and the picture at 1100.
        caster.stream->send(picture(Role::InterFrame, 900));
        caster.stream->send(picture(Role::KeyFrame, 1000));
        caster.stream->send(picture(Role::InterFrame, 1100));
        caster.stream->close();
        AWAIT_EQ(viewer.heard, QStringList{"Play.Start", "end", "Play.UnpublishNotify"});
        AWAIT_EQ(caster.heard.last(), "Unpublish.Success");
        QCOMPARE(viewer.metadata["width"], 480);
        QCOMPARE(viewer.packets.size(), 3);
        QCOMPARE(viewer.packets[0].body, picture(Role::Configuration, 0).body);
        QCOMPARE(viewer.packets[1].timestampMs, 1000);

        viewer.heard.clear();
        // The viewer is still attached and hears of the new broadcast without asking again. This
        // one ends by a lost connection, and he must be told just as if it had been closed.
        caster.stream->publish("live/1");
        caster.connection.close();
        AWAIT_EQ(viewer.heard, QStringList{"Play.PublishNotify", "end", "Play.UnpublishNotify"});
        viewer.stream->close();
        AWAIT_EQ(viewer.heard.last(), "Play.Stop");
        // Nobody publishes the name any more and the catalogue does not have it either.
        viewer.stream->play("live/1");
        AWAIT_EQ(viewer.heard.last(), "Play.StreamNotFound");
    }

    void refusesAStrangerAndASecondPublisher()
    {
        Server server;
        // A peer that connected without arguments is turned away, which is what sets the stranger
        // apart from the two casters.
        server.setPublisherCheck(
            [](const sandbox::Peer &peer, const QString &) { return !peer.connectArguments().empty(); });
        StreamClient stranger(server.address());
        stranger.stream->publish("live/1");
        AWAIT_EQ(stranger.heard, QStringList{"Publish.BadName"});

        StreamClient caster(server.address(), {"caster"});
        caster.stream->publish("live/1");
        AWAIT(server.isPublished("live/1"));
        StreamClient second(server.address(), {"caster"});
        second.stream->publish("live/1");
        // Closing a refused stream must not end the broadcast of the one who holds the name. The
        // check below waits until the server has handled this close.
        second.stream->close();
        AWAIT_EQ(second.heard, QStringList{"Publish.BadName"});
        QVERIFY(catchesUp(second) && server.isPublished("live/1"));
    }

    void aViewerWhoStopsReadingMissesPicturesAndStaysConnected()
    {
        Server server;
        StreamClient caster(server.address());
        caster.stream->publish("live/1");
        AWAIT(server.isPublished("live/1"));

        // A bare link, because the test has to stop reading from it.
        RtmpLink viewer;
        QList<quint32> times;
        connect(&viewer, &RtmpLink::messageReceived, [&](const RtmpMessage &message) {
            if (message.type == RtmpMessage::Type::Video)
                times.append(message.timestampMs);
        });
        viewer.connectToHost("127.0.0.1", QUrl(server.address()).port());
        viewer.send(RtmpCommand{"connect"}.toMessage());
        viewer.send(RtmpCommand{"createStream"}.toMessage());
        viewer.send(RtmpCommand{"play", {"live/1"}}.toMessage(2));
        AWAIT_EQ(server.viewerCount("live/1"), 1);
        const sandbox::Peer *peer = server.rtmp().peers().last();

        viewer.setPaused(true);
        // Forty pictures of 512 KiB make 20 MiB, while less than 2 MiB may wait for the viewer.
        // The server therefore has to leave pictures out instead of queueing them.
        for (quint32 time = 0; time < 40; ++time) {
            caster.stream->send(picture(Role::KeyFrame, time, 1 << 19));
            QVERIFY(catchesUp(caster));
            QVERIFY(peer->unsentBytes() < 2 << 20);
        }
        viewer.setPaused(false);
        AWAIT_EQ(peer->unsentBytes(), 0);
        // Builds on picture 39, which the viewer missed, so it must be left out too. The key frame
        // at 41 stands on its own and starts him off again.
        caster.stream->send(picture(Role::InterFrame, 40));
        caster.stream->send(picture(Role::KeyFrame, 41));
        AWAIT(times.endsWith(41));
        QVERIFY(!times.contains(39) && !times.contains(40));
    }

    void aRecordingKeepsToTheBufferPausesSeeksAndEnds()
    {
        Server server;
        StreamClient viewer(server.address());
        viewer.stream->setBufferLength(1s);
        viewer.stream->play("film");
        // The clock stands still, so the server sends ahead until the one-second buffer is filled
        // and then stops. Advancing by a second lets it send about one second more.
        AWAIT(lastPictureTime(viewer) > 1s);
        QCOMPARE(viewer.metadata["duration"], 9);
        server.clock.advance(1s);
        AWAIT(lastPictureTime(viewer) > 2s);

        viewer.stream->pause(1s);
        AWAIT_EQ(viewer.heard.last(), "Pause.Notify");
        // A minute passes during the pause and must bring nothing, so the last picture stays below
        // 2500 ms.
        server.clock.advance(1min);
        QVERIFY(catchesUp(viewer));
        QVERIFY(lastPictureTime(viewer) < 2500ms);

        viewer.packets.clear();
        viewer.stream->seek(5500ms);
        viewer.stream->resume(5500ms);
        // Longer than what is left of the film, so the rest arrives without moving the clock.
        viewer.stream->setBufferLength(15s);
        AWAIT_EQ(viewer.heard, QStringList{"Play.Start", "Pause.Notify", "Seek.Notify", "Unpause.Notify",
                                           "end", "Play.Stop"});
        // The seek asked for 5500, but a decoder needs a key frame to begin with and the one
        // before is at 5000. From there to the end at nine seconds are four seconds of 15
        // pictures.
        QCOMPARE(viewer.packets.first().timestampMs, 5000);
        QCOMPARE(PacketHeader::read(viewer.packets.first())->role, Role::KeyFrame);
        QCOMPARE(viewer.pictures().size(), 4 * 15);
    }

    void aRecordingMovesAndSoundsAcrossTheSeamOfItsLoop()
    {
        Server server;
        StreamClient viewer(server.address());
        viewer.stream->setBufferLength(15s);
        viewer.stream->play("film");
        AWAIT(viewer.heard.contains("Play.Stop"));

        constexpr int sampleRate = 32'000;
        VideoDecoder video;
        AudioDecoder audio(sampleRate, 1);
        QList<Picture> pictures;
        QList<qint16> samples;
        for (const MediaPacket &packet : std::as_const(viewer.packets)) {
            if (packet.kind == Kind::Audio) {
                samples += audio.decode(packet);
            } else {
                // A packet need not yield exactly one picture, so whatever comes out is collected.
                for (const TimedPicture &shown : video.decode(packet, Milliseconds(packet.timestampMs)))
                    pictures.append(shown.picture);
            }
        }
        QCOMPARE(pictures.size(), 9 * 15);
        QCOMPARE(pictures[0].size(), QSize(480, 360));
        QVERIFY(pictures[7].toImage() != pictures[8].toImage());
        // Picture 67 shows the same as picture 7, four seconds earlier, so the film repeats
        // itself, while 7 and 8 differ, so it moves.
        QCOMPARE(pictures[7].toImage(), pictures[7 + 4 * 15].toImage());
        // Whole seconds: the division drops a remainder, so 288,000 samples and a few more still
        // give 9.
        QCOMPARE(samples.size() / sampleRate, 9);
        // The ninth second lies beyond the repeats and must still be audible.
        QVERIFY(std::ranges::max(samples.last(sampleRate)) > 1000);
    }

    void aChannelKeepsToThePresentAndIdlesOnceItEnds()
    {
        Server server;
        StreamClient viewer(server.address());
        viewer.stream->setBufferLength(15s);
        viewer.stream->play("channel");
        // The viewer asks for 15 seconds, but a live channel has no future to send, so he gets a
        // little over two.
        AWAIT(lastPictureTime(viewer) > 2s);
        QVERIFY(!viewer.metadata.contains("duration"));
        server.clock.advance(1h);
        AWAIT(lastPictureTime(viewer) > 1h + 2s);
        // An hour at 15 pictures a second would be 54,000. Fewer than 150 shows that the channel
        // jumped to the present instead of catching up.
        QVERIFY(viewer.pictures().size() < 10 * 15);

        server.endProgramme("channel");
        AWAIT_EQ(viewer.heard, QStringList{"Play.Start", "end", "Play.UnpublishNotify"});
        QVERIFY(lastPictureTime(viewer) < 1h + 3s);
        // No timer is left waiting, so an ended channel costs nothing further.
        QVERIFY(!Timer::nextDueTime());
    }

    void ffmpegPlaysAChannelAndPublishesItAgain()
    {
        Server server;
        // ffmpeg is a process of its own and needs time that passes by itself.
        server.clock.setMode(TestClock::Mode::Running);
        // Reads the channel and publishes it under another name without encoding it again. With
        // messages limited to errors, an empty error output means it had no complaint.
        ChildProcess ffmpeg("ffmpeg",
                            {"-v", "error", "-analyzeduration", "1", "-i", server.address() + "/channel",
                             "-c", "copy", "-f", "flv", server.address() + "/copy"});
        AWAIT(server.isPublished("copy"));
        StreamClient viewer(server.address());
        viewer.stream->play("copy");
        AWAIT(!viewer.pictures().isEmpty());
        QCOMPARE(viewer.metadata["height"], 360);
        QCOMPARE(ffmpeg.errors(), "");
    }

    void aSlotGoesWithItsWriter()
    {
        Server server;
        StreamClient viewer(server.address());
        AWAIT(viewer.connection.isConnected());
        RemoteSharedObject handshake(viewer.connection, "caster_multi");
        handshake.setSlot("client", "join");
        // Set by the server itself, so no connection stands behind it and it outlasts the cut. The
        // client's slot goes with the connection that wrote it.
        server.objects().setSlot("caster_multi", "caster", "reject");
        AWAIT_EQ(server.objects().slotNames("caster_multi").size(), 2);
        server.rtmp().cutAll();
        AWAIT_EQ(server.objects().slotNames("caster_multi"), QStringList{"caster"});
    }
};

QTEST_GUILESS_MAIN(MediaServerTest)
#include "MediaServerTest.moc"
