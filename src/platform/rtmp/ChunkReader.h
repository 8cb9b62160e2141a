#pragma once

#include "platform/rtmp/Bytes.h"
#include "platform/rtmp/Chunk.h"
#include "platform/rtmp/RtmpMessage.h"

#include <QHash>

/// Puts messages together from the chunks in which they arrive, cut anywhere. It acts on the two messages
/// that concern chunks, size and abort, and does not hand those on.
class ChunkReader
{
public:
    static constexpr qsizetype maxChunkStreams = 256;
    /// For all the messages that are still incomplete.
    static constexpr qsizetype maxHeldBytes = 2 * RtmpMessage::maxBodySize;

    /// The messages that these bytes complete; on malformed or oversized input, those before it.
    std::vector<RtmpMessage> read(QByteArrayView bytes);
    bool hasFailed() const { return m_hasFailed; }

private:
    /// What a chunk may leave out because the one before it on its chunk stream said so.
    struct Header {
        RtmpMessage::Type type = {};
        quint32 streamId = 0;
        quint32 size = 0;
        quint32 timestampMs = 0;
        quint32 deltaMs = 0;
        bool hasExtendedTime = false;
    };

    struct ChunkStream {
        Header header;
        QByteArray body;
    };

    static Header readHeader(ByteReader &bytes, Chunk::Form form, const ChunkStream &previous);
    /// False when the chunk is not whole yet, or is refused.
    bool readChunk(ByteReader &bytes, std::vector<RtmpMessage> &messages);
    QByteArray takeBody(ChunkStream &stream);
    void finish(RtmpMessage message, std::vector<RtmpMessage> &messages);

    QByteArray m_unread;
    QHash<quint32, ChunkStream> m_streams;
    qsizetype m_chunkSize = Chunk::initialSize;
    qsizetype m_heldBytes = 0;
    bool m_hasFailed = false;
};
