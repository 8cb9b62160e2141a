/*
 * Reads the opening bytes of a media packet into a `PacketHeader`, and writes such bytes for H.264
 * and AAC. `read` makes sure of two bytes before it hands the body to `readVideo` or `readAudio`,
 * which index both without asking again. The payload is a view, so the packet's body has to
 * outlive the header. The other way round, `opening` gives just the first bytes, to which the
 * payload is then appended.
 */
#include "platform/media/codec/PacketHeader.h"

#include <QtEndian>

namespace {

using Role = PacketHeader::Role;

enum FrameType { KeyFrameType = 1, InterFrameType = 2, GeneratedKeyFrameType = 4, CommandFrameType = 5 };
enum PacketType : char { ConfigurationType = 0, MediaType = 1 };

constexpr qsizetype h264HeaderSize = 5;
constexpr qsizetype aacHeaderSize = 2;
/// The rate, width and channel bits, which for AAC always claim 44 kHz, 16 bits and stereo.
constexpr int aacFormatBits = 0x0f;
/// No encoder reorders pictures further; a damaged delay must not hold up those behind it.
constexpr Milliseconds longestShowDelay = 2s;

std::optional<PacketHeader> readVideo(QByteArrayView body)
{
    // The upper four bits are the frame type and the lower four the codec, so 0x17 is a key frame
    // of H.264. The cast keeps a byte from 0x80 up from turning negative.
    const int frameType = quint8(body[0]) >> 4;
    if (frameType == CommandFrameType)
        return std::nullopt;

    const bool isKeyFrame = frameType == KeyFrameType || frameType == GeneratedKeyFrameType;
    PacketHeader header{.role = isKeyFrame ? Role::KeyFrame : Role::InterFrame,
                        .codec = body[0] & 0x0f,
                        .payload = body.sliced(1)};
    if (VideoCodec(header.codec) != VideoCodec::H264)
        return header;

    if (body.size() <= h264HeaderSize || quint8(body[1]) > MediaType)
        return std::nullopt;
    if (body[1] == ConfigurationType)
        header.role = Role::Configuration;
    // Reads four bytes from the packet type on. The left shift drops that type, and the right
    // shift carries the sign down: 01 ff ff d8 becomes 0xffffd800, then -40.
    const qint32 signed24Bits = qint32(qFromBigEndian<quint32>(body.data() + 1) << 8) >> 8;
    header.showDelay = std::clamp(Milliseconds(signed24Bits), -longestShowDelay, longestShowDelay);
    header.payload = body.sliced(h264HeaderSize);
    return header;
}

std::optional<PacketHeader> readAudio(QByteArrayView body)
{
    static constexpr int sampleRates[] = {5512, 11025, 22050, 44100};
    // 0xaf gives codec 10, rate index 3, thus 44100, and two channels.
    PacketHeader header{.codec = quint8(body[0]) >> 4,
                        .payload = body.sliced(1),
                        .sampleRate = sampleRates[body[0] >> 2 & 3],
                        .channelCount = (body[0] & 1) + 1};
    switch (AudioCodec(header.codec)) {
    case AudioCodec::Aac:
        if (body.size() <= aacHeaderSize)
            return std::nullopt;
        if (body[1] == ConfigurationType)
            header.role = Role::Configuration;
        header.payload = body.sliced(aacHeaderSize);
        break;
    // The rate and channel bits do not count for these codecs.
    case AudioCodec::Nellymoser16kHz:
    case AudioCodec::Speex:
        header.sampleRate = 16000;
        header.channelCount = 1;
        break;
    case AudioCodec::Nellymoser8kHz:
        header.sampleRate = 8000;
        header.channelCount = 1;
        break;
    default:
        break;
    }
    return header;
}

QByteArray opening(qsizetype size, int firstByte, Role role)
{
    // For H.264 the zeros after the type also say that the show delay is none.
    QByteArray bytes(size, 0);
    bytes[0] = char(firstByte);
    bytes[1] = role == Role::Configuration ? ConfigurationType : MediaType;
    return bytes;
}

} // namespace

std::optional<PacketHeader> PacketHeader::read(const MediaPacket &packet)
{
    if (packet.body.size() < 2)
        return std::nullopt;
    return packet.kind == MediaPacket::Kind::Video ? readVideo(packet.body) : readAudio(packet.body);
}

QByteArray PacketHeader::forH264(Role role)
{
    // A configuration is marked as a key frame too; only the second byte tells them apart.
    const int frameType = role == Role::InterFrame ? InterFrameType : KeyFrameType;
    return opening(h264HeaderSize, frameType << 4 | int(VideoCodec::H264), role);
}

QByteArray PacketHeader::forAac(Role role)
{
    return opening(aacHeaderSize, int(AudioCodec::Aac) << 4 | aacFormatBits, role);
}
