/*
 * Answers a client's createStream, play and publish by itself, whatever the name of the stream,
 * and leaves descriptions, packets and further status codes to the test. All that it sends goes to
 * the peer that connected last, so a client has to be connected first. Audio and video from any
 * peer are gathered in one list, in order of arrival.
 */
#include "support/media/ScriptedMediaServer.h"

#include "platform/rtmp/Amf0.h"
#include "support/core/Testing.h"

using Kind = MediaPacket::Kind;
using Type = RtmpMessage::Type;

namespace {

// The one id that createStream gives out, so whatever is sent later has to carry it.
constexpr quint32 streamId = 1;

} // namespace

ScriptedMediaServer::ScriptedMediaServer()
    : RtmpServer("media")
{
    connect(this, &RtmpServer::peerConnected, [this](sandbox::Peer *peer) {
        m_client = peer;
        connect(peer, &sandbox::Peer::messageReceived, [this](const RtmpMessage &message) {
            if (message.type == Type::Audio || message.type == Type::Video) {
                received.push_back({message.type == Type::Audio ? Kind::Audio : Kind::Video,
                                    message.timestampMs, message.body});
            }
        });
    });
    connect(this, &RtmpServer::callReceived, [this](const sandbox::Call &call) {
        if (call.name == "createStream")
            call.answer(streamId);
        else if (call.name == "play")
            report("Play.Start");
        else if (call.name == "publish")
            report("Publish.Start");
    });
}

void ScriptedMediaServer::report(const QString &code)
{
    m_client->sendStatus("NetStream." + code, streamId);
}

void ScriptedMediaServer::describe(const Value &metadata)
{
    m_client->send({.type = Type::Data, .streamId = streamId, .body = Amf0::write({"onMetaData", metadata})});
}

void ScriptedMediaServer::send(const std::vector<MediaPacket> &packets, Milliseconds from, Milliseconds to,
                               quint32 shiftMs)
{
    for (const auto &[kind, timestampMs, body] : packets) {
        // The end is left out, so spans of 0 to 1000 and 1000 to 2000 ms send no packet twice. The
        // shift is added after this choice.
        if (timestampMs >= from.count() && timestampMs < to.count())
            m_client->send(
                {kind == Kind::Audio ? Type::Audio : Type::Video, streamId, timestampMs + shiftMs, body});
    }
}

bool ScriptedMediaServer::isHeardBy(QStringList &heard)
{
    // The mark is sent last and arrives in order, so once the client has heard it, all before it
    // has arrived too. Removing it keeps it out of the codes that a test compares.
    report("Mark");
    const bool isHeard = waitUntil([&] { return heard.removeOne("Mark"); });
    settle();
    return isHeard;
}
