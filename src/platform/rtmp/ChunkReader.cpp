#include "platform/rtmp/ChunkReader.h"

#include <QtEndian>

using Chunk::Form;

namespace {

/// The ids 0 and 1 say that the real one follows, in one or two bytes.
quint32 readChunkStreamId(ByteReader &bytes, quint32 firstByte)
{
    constexpr quint32 firstLongId = 1 << Chunk::formShift;
    const quint32 id = firstByte % firstLongId;
    if (id > 1)
        return id;
    return firstLongId + (id == 0 ? bytes.number(1) : qbswap(quint16(bytes.number(2))));
}

} // namespace

std::vector<RtmpMessage> ChunkReader::read(QByteArrayView input)
{
    std::vector<RtmpMessage> messages;
    if (m_hasFailed)
        return messages;
    m_unread.append(input);
    ByteReader bytes(m_unread);
    qsizetype used = 0;
    while (!m_hasFailed && readChunk(bytes, messages))
        used = m_unread.size() - bytes.rest().size();
    m_unread.remove(0, used);
    return messages;
}

ChunkReader::Header ChunkReader::readHeader(ByteReader &bytes, Form form, const ChunkStream &previous)
{
    Header header = previous.header;
    if (form <= Form::DeltaOnly) {
        header.deltaMs = bytes.number(3);
        header.hasExtendedTime = header.deltaMs == Chunk::extendedTime;
    }
    if (form <= Form::SameStream) {
        header.size = bytes.number(3);
        header.type = RtmpMessage::Type(bytes.number(1));
    }
    if (form == Form::Full) {
        header.streamId = qbswap(bytes.number(4));
        header.timestampMs = 0;
    }
    const quint32 deltaMs = header.hasExtendedTime ? bytes.number(4) : header.deltaMs;
    if (previous.body.isEmpty())
        header.timestampMs += deltaMs;
    return header;
}

bool ChunkReader::readChunk(ByteReader &bytes, std::vector<RtmpMessage> &messages)
{
    const quint32 firstByte = bytes.number(1);
    const auto form = Form(firstByte >> Chunk::formShift);
    const quint32 id = readChunkStreamId(bytes, firstByte);
    if (bytes.hasFailed())
        return false;

    // Some peers open a chunk stream without naming its message stream, which is then 0.
    const bool isNew = !m_streams.contains(id);
    m_hasFailed = isNew && (form > Form::SameStream || m_streams.size() == maxChunkStreams);
    if (m_hasFailed)
        return false;
    ChunkStream &stream = m_streams[id];
    const Header header = readHeader(bytes, form, stream);
    if (bytes.hasFailed())
        return false;

    const bool interruptsMessage = form != Form::Bare && !stream.body.isEmpty();
    const qsizetype payloadSize = std::min(m_chunkSize, header.size - stream.body.size());
    m_hasFailed = interruptsMessage || header.size > RtmpMessage::maxBodySize
                  || m_heldBytes + payloadSize > maxHeldBytes;
    if (m_hasFailed || bytes.rest().size() < payloadSize)
        return false;

    stream.header = header;
    stream.body.append(bytes.take(payloadSize));
    m_heldBytes += payloadSize;
    if (stream.body.size() == header.size)
        finish({header.type, header.streamId, header.timestampMs, takeBody(stream)}, messages);
    return true;
}

QByteArray ChunkReader::takeBody(ChunkStream &stream)
{
    m_heldBytes -= stream.body.size();
    return std::exchange(stream.body, {});
}

void ChunkReader::finish(RtmpMessage message, std::vector<RtmpMessage> &messages)
{
    ByteReader body(message.body);
    if (message.type == RtmpMessage::Type::ChunkSize) {
        m_chunkSize = qint32(body.number(4));
        m_hasFailed = m_chunkSize <= 0;
    } else if (message.type == RtmpMessage::Type::Abort) {
        if (const auto stream = m_streams.find(body.number(4)); stream != m_streams.end())
            takeBody(*stream);
    } else {
        messages.push_back(std::move(message));
    }
}
