#include "platform/rtmp/ChunkWriter.h"

#include "platform/rtmp/Bytes.h"
#include "platform/rtmp/Chunk.h"

#include <QtEndian>

namespace {

constexpr qsizetype chunkSize = 4096;

enum ChunkStreamId { ControlId = 2, ConnectionId = 3, AudioId = 4, StreamId = 5, VideoId = 6 };

ChunkStreamId chunkStreamFor(const RtmpMessage &message)
{
    if (message.type <= RtmpMessage::Type::PeerBandwidth)
        return ControlId;
    if (message.type == RtmpMessage::Type::Audio)
        return AudioId;
    if (message.type == RtmpMessage::Type::Video)
        return VideoId;
    return message.streamId == 0 ? ConnectionId : StreamId;
}

} // namespace

void ChunkWriter::append(QByteArray &out, const RtmpMessage &message)
{
    if (!std::exchange(m_hasAnnouncedSize, true))
        append(out, RtmpMessage::control(RtmpMessage::Type::ChunkSize, chunkSize));

    ByteReader body(message.body);
    auto form = Chunk::Form::Full;
    do {
        out.append(char(quint8(form) << Chunk::formShift | chunkStreamFor(message)));
        if (form == Chunk::Form::Full) {
            Bytes::appendNumber(out, std::min(message.timestampMs, Chunk::extendedTime), 3);
            Bytes::appendNumber(out, message.body.size(), 3);
            out.append(char(message.type));
            Bytes::appendNumber(out, qbswap(message.streamId), 4);
        }
        if (message.timestampMs >= Chunk::extendedTime)
            Bytes::appendNumber(out, message.timestampMs, 4);
        out.append(body.take(std::min(chunkSize, body.rest().size())));
        form = Chunk::Form::Bare;
    } while (!body.atEnd());
}
