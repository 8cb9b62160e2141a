#pragma once

#include "platform/rtmp/RtmpStream.h"
#include "sandbox/rtmp/RtmpServer.h"

/// A media server that starts one stream for its latest client, and beyond that does only as it is told.
class ScriptedMediaServer : public sandbox::RtmpServer
{
public:
    ScriptedMediaServer();

    /// The code goes without "NetStream.".
    void report(const QString &code);
    /// Sends the stream's description, as a server does before its packets.
    void describe(const Value &metadata);
    /// Sends the packets whose timestamps are in the span, with `shiftMs` added to them.
    void send(const std::vector<MediaPacket> &packets, Milliseconds from, Milliseconds to,
              quint32 shiftMs = 0);
    /// Waits until the client, which has to be `heard`, has taken in all that was sent.
    [[nodiscard]] bool isHeardBy(QStringList &heard);

    /// What the client has published.
    std::vector<MediaPacket> received;

private:
    QPointer<sandbox::Peer> m_client;
};
