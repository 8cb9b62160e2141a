/*
 * Runs a stream client against an RTMP server living in the same process. The server leaves
 * createStream open until the test answers it, so a test picks the moment at which the stream gets
 * its id and can act before, during or after that. What the client heard is then compared with
 * what the server was asked.
 */
#include "platform/rtmp/Amf0.h"
#include "sandbox/rtmp/RtmpServer.h"
#include "support/core/Testing.h"
#include "support/peers/StreamClient.h"

class RtmpStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void commandsWaitForTheStreamAndOnlyItsOwnMessagesArrive()
    {
        sandbox::RtmpServer server("live");
        StreamClient client(server.address());
        client.stream->play("a/b");
        client.stream->pause(1500ms);
        // Play and pause were asked for already, yet the server has seen neither: both wait for
        // the id that createStream brings.
        AWAIT_EQ(server.callNames(), QStringList{"connect", "createStream"});
        server.calls("createStream")[0].answer(7);
        AWAIT(!server.calls("pause").empty());
        QCOMPARE(server.calls("play").at(0).streamId, 7);
        QCOMPARE(Value::list(server.calls("pause")[0].arguments), Value::list({true, 1500}));

        sandbox::Peer *peer = server.peers().first();
        const QByteArray metadata = Amf0::write({"onMetaData", Value::record({{"duration", 20}})});
        // Id 8 belongs to no stream of this client. Its round goes first, so a message let through
        // would add a second "Play.Start" or "end" to the list below.
        for (const quint32 id : {8, 7}) {
            peer->sendStatus(RtmpStatus::playStart, id);
            // Lacks its last byte. The stream must get over it and still take duration 20 from the
            // whole copy that follows.
            peer->send({RtmpMessage::Type::Data, id, 0, metadata.chopped(1)});
            peer->send({RtmpMessage::Type::Data, id, 0, metadata});
            peer->send({RtmpMessage::Type::Audio, id, 0, ""});
            // The id doubles as the timestamp, so the one packet kept must carry 7. The empty body
            // before it makes no packet.
            peer->send({RtmpMessage::Type::Audio, id, id, "sound"});
            peer->send(UserControl{UserControl::Event::StreamEnd, id}.toMessage());
        }
        peer->close();
        AWAIT_EQ(client.heard, QStringList{"Play.Start", "end", "lost"});
        QCOMPARE(client.metadata["duration"], 20);
        QCOMPARE(client.packets.size(), 1);
        QCOMPARE(client.packets.first().timestampMs, 7);
    }

    void oneThatGoesBeforeItIsCreatedIsStillDeleted()
    {
        sandbox::RtmpServer server("live");
        StreamClient client(server.address());
        client.stream->publish("never");
        // The stream goes while its createStream is unanswered. When id 3 arrives nobody owns it,
        // and without a deleteStream it would stay open on the server. The publish is never sent.
        client.stream.reset();
        AWAIT(!server.calls("createStream").empty());
        server.calls("createStream")[0].answer(3);
        AWAIT_EQ(server.callNames(), QStringList{"connect", "createStream", "deleteStream"});
        QCOMPARE(server.calls("deleteStream")[0].argument(0), 3);
    }

    void learnsOfARefusalAndOutlivesItsConnection()
    {
        sandbox::RtmpServer server("live");
        connect(&server, &sandbox::RtmpServer::callReceived,
                [](const sandbox::Call &call) { call.refuse(); });
        auto client = std::make_unique<StreamClient>(server.address());
        AWAIT_EQ(client->heard, QStringList{"Failed"});

        const auto stream = std::move(client->stream);
        int losses = 0;
        connect(stream.get(), &RtmpStream::connectionLost, [&losses] { ++losses; });
        client.reset();
        stream->play("late");
        // Neither losing the connection nor playing afterwards reports on the spot. One report
        // comes once events run.
        QCOMPARE(losses, 0);
        AWAIT_EQ(losses, 1);
    }
};

QTEST_GUILESS_MAIN(RtmpStreamTest)
#include "RtmpStreamTest.moc"
