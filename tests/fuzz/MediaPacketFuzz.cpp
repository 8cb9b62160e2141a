#include "platform/media/codec/AudioDecoder.h"
#include "platform/media/codec/AudioEncoder.h"
#include "platform/media/codec/VideoDecoder.h"
#include "platform/media/codec/VideoEncoder.h"
#include "platform/media/playback/PacketBuffer.h"
#include "platform/rtmp/Bytes.h"

// A packet is a choice of what it is, a timestamp, a length and that many bytes.
// Seed: 02 00000000 00 03 00000000 00 04 00000042 00 05 00000000 00 06 00000017 00
// Seed: 00 00000000 10 12 000084001010b1ffff4000000000ff 01 00000010 08 2e fffb9064000000
// Seed: 00 00000000 0c 14 00 0046010101010000ffff 01 00000010 0c b2 1e9d6600 0067ffffffffff

namespace {

using Kind = MediaPacket::Kind;

/// Chance would hardly find these, so the input may pick one and damage it.
const std::vector<MediaPacket> &validPackets()
{
    static const auto packets = [] {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::red);
        VideoEncoder video({.size = image.size()});
        auto made = video.encode(Picture::fromImage(image), 0ms);
        made.push_back(video.encode(Picture::fromImage(image), 0ms).front());
        const QList<qint16> samples(2 * AudioEncoder::samplesPerPacket, 1000);
        std::ranges::move(AudioEncoder(44100).encode(samples, 0ms), std::back_inserter(made));
        return made;
    }();
    return packets;
}

MediaPacket readPacket(ByteReader &bytes)
{
    const quint32 choice = bytes.number(1);
    const quint32 timestampMs = bytes.number(4);
    const qsizetype length = bytes.number(1);
    const QByteArray data = bytes.take(std::min(length, bytes.rest().size())).toByteArray();
    if (choice < 2)
        return {choice == 0 ? Kind::Video : Kind::Audio, timestampMs, data};

    MediaPacket packet = validPackets()[(choice - 2) % validPackets().size()];
    packet.timestampMs = timestampMs;
    for (qsizetype index = 0; index + 1 < data.size(); index += 2)
        packet.body[packet.body.size() - 1 - quint8(data[index]) % packet.body.size()] = data[index + 1];
    return packet;
}

} // namespace

/// Whatever comes, it is decoded and converted without a fault, and the time of a track never runs back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PacketBuffer buffer(PlaybackSource::Recording);
    VideoDecoder video;
    AudioDecoder audio(44100, 2);
    PictureConverter converter;

    ByteReader bytes({data, qsizetype(size)});
    while (!bytes.atEnd()) {
        const MediaPacket packet = readPacket(bytes);
        buffer.add(packet);
        if (packet.kind == Kind::Audio) {
            audio.decode(packet);
            continue;
        }
        for (const TimedPicture &decoded : video.decode(packet, Milliseconds(packet.timestampMs)))
            converter.toImage(decoded.picture, {43, 32});
    }

    for (Track *track : {&buffer.audio(), &buffer.video()}) {
        if (!std::ranges::is_sorted(track->take(Milliseconds::max(), INT_MAX), {}, &BufferedPacket::time))
            std::abort();
    }
    return 0;
}
