/*
 * Puts RtmpConnection and its streams through connecting, publishing and playing against nginx.
 * StreamClient serves as caster or viewer, and each step waits for the status that ends the one
 * before.
 */
#include "support/core/Testing.h"
#include "support/peers/NginxRtmp.h"
#include "support/peers/StreamClient.h"

/// The connection and its streams against a server that shares no code with them.
class RtmpInteropTest : public QObject
{
    Q_OBJECT

private slots:
    void connectsFailsAndConnectsAgain()
    {
        NginxRtmp nginx;
        RtmpConnection connection;
        QStringList heard;
        connect(&connection, &RtmpConnection::statusReported,
                [&heard](const QString &code) { heard.append(code.section('.', -1)); });

        connection.connectTo(nginx.address("unknown"));
        AWAIT_EQ(heard, QStringList{"Failed"});
        connection.connectTo(nginx.liveAddress(), {"caster", "key", "pelora"});
        Value streamId;
        // A call that the server does not know goes first, with a key outside ASCII. The answer to
        // createStream must still find its own handler.
        connection.call("unknownCall", {Value::record({{"제목", Value::list({1, true})}})});
        connection.call("createStream", {}, {{this, [&streamId](const Value &id) { streamId = id; }}});
        AWAIT_EQ(streamId, 1);
        nginx.stop();
        // Compares the whole list, so a status reported twice or out of turn fails too.
        AWAIT_EQ(heard, QStringList{"Failed", "Success", "Closed"});
    }

    void whatIsPublishedArrivesUnchangedAcrossTheExtendedTimestamp()
    {
        // In chunks of 128 bytes, a body of 9002 bytes takes 71 of them.
        NginxRtmp nginx("publish_notify on; wait_key off;", "chunk_size 128;");
        StreamClient viewer(nginx.liveAddress());
        viewer.stream->play("storage/code");
        AWAIT(viewer.heard.contains("Play.Start"));
        StreamClient caster(nginx.liveAddress());
        caster.stream->publish("storage/code");
        AWAIT(caster.heard.contains("Publish.Start"));

        caster.stream->sendMetadata(Value::record({{"width", 480}}));
        QList<MediaPacket> sent;
        for (quint32 index = 0; index < 6; ++index) {
            const QByteArray body = "\x12\x01" + QByteArray(9000, char(index));
            // The plain timestamp field has 24 bits, and 0xFFFFFF in it announces the extended
            // one. Packets 0 and 1 stay below, packet 2 hits the mark exactly, and packets 3 to 5
            // go beyond. The fill byte differs by packet, so swapped bodies would show.
            sent.append({MediaPacket::Kind::Video, 0xFFFFFF - 200 + 100 * index, body});
            caster.stream->send(sent.last());
        }
        AWAIT_EQ(viewer.packets.size(), sent.size());
        for (qsizetype index = 0; index < sent.size(); ++index) {
            QCOMPARE(viewer.packets[index].timestampMs, sent[index].timestampMs);
            QVERIFY(viewer.packets[index].body == sent[index].body);
        }
        QCOMPARE(viewer.metadata["width"], 480);

        caster.stream->close();
        AWAIT(caster.heard.contains("Unpublish.Success"));
        // The two notices may come in either order.
        AWAIT(viewer.heard.contains("end") && viewer.heard.contains("Play.UnpublishNotify"));
    }

    void hearsOfAMissingRecording()
    {
        NginxRtmp nginx;
        StreamClient viewer(nginx.vodAddress());
        viewer.stream->play("missing");
        AWAIT(viewer.heard.contains("Play.StreamNotFound"));
    }
};

QTEST_GUILESS_MAIN(RtmpInteropTest)
#include "RtmpInteropTest.moc"
