#pragma once

#include "platform/rtmp/ChunkReader.h"
#include "platform/rtmp/ChunkWriter.h"
#include "platform/rtmp/Handshake.h"

/// One end of a connection as bytes in and bytes out: the handshake, chunks, acknowledgements and pings.
/// Aggregates are handed on as their parts, and prefixed messages as their plain kind.
class RtmpProtocol
{
public:
    explicit RtmpProtocol(Handshake::Role role);

    /// The messages that these bytes complete; on malformed or oversized input, those before it.
    std::vector<RtmpMessage> read(QByteArrayView bytes);
    bool hasFailed() const { return m_hasFailed || m_handshake.hasFailed() || m_reader.hasFailed(); }

    /// A message that is too large fails the protocol.
    void send(const RtmpMessage &message);
    /// What is now to be written to the peer.
    QByteArray takeOutput();
    /// The messages that wait for the end of the handshake.
    qsizetype waitingBytes() const { return m_messageOutput.size(); }

private:
    void handle(RtmpMessage message, std::vector<RtmpMessage> &messages);
    void unpack(const RtmpMessage &aggregate, std::vector<RtmpMessage> &messages);
    void acknowledge(qsizetype byteCount);

    QByteArray m_handshakeOutput;
    QByteArray m_messageOutput;
    Handshake m_handshake;
    ChunkReader m_reader;
    ChunkWriter m_writer;
    /// After how many bytes the peer wants an acknowledgement, and after how many we do; 0 for never.
    quint32 m_peerWindow = 0;
    quint32 m_ownWindow = 0;
    /// Both wrap, as on the wire.
    quint32 m_receivedBytes = 0;
    quint32 m_acknowledgedBytes = 0;
    bool m_hasFailed = false;
};
