/*
 * Draws, encodes and keeps one four-second loop of pictures per clip, and shares one loop of sound
 * among all clips. Callers send `configurations()` first and then ask `packets()` for rising frame
 * numbers; these map onto the loop by remainder, while the timestamps keep growing. Both kinds of
 * packets lie behind a configuration at index 0, hence the `1 +` in the look-ups.
 */
#include "sandbox/media/Clip.h"

#include "platform/media/codec/AudioEncoder.h"
#include "platform/media/codec/PacketHeader.h"
#include "sandbox/media/Show.h"

namespace sandbox {
namespace {

// At this rate a packet lasts a whole number of milliseconds, and the loop a whole number of packets.
constexpr int sampleRate = 32'000;
constexpr Milliseconds loopLength = 4s;
constexpr Milliseconds soundPacketLength(AudioEncoder::samplesPerPacket * 1000 / sampleRate);
constexpr qsizetype soundPacketCount = loopLength / soundPacketLength;
constexpr qsizetype frameCount = loopLength / 1s * Clip::framesPerSecond;

/// The configuration and then one loop, the same for all clips.
const std::vector<MediaPacket> &sound()
{
    static const std::vector<MediaPacket> packets = [] {
        // The encoder opens with a packet of lead-in and holds some back, so it is given more than a loop.
        const QList<qint16> tune = playTune(sampleRate, loopLength);
        const QList<qint16> overhang = tune.first(4 * AudioEncoder::samplesPerPacket);
        std::vector<MediaPacket> encoded = AudioEncoder(sampleRate).encode(tune + overhang, 0ms);
        // Removes the lead-in, so index 0 stays the configuration and index 1 becomes the first
        // packet of the tune.
        encoded.erase(encoded.begin() + 1);
        return encoded;
    }();
    return packets;
}

MediaPacket stamped(MediaPacket packet, Milliseconds time)
{
    packet.timestampMs = quint32(time.count());
    return packet;
}

} // namespace

Clip::Clip(const QImage &scene)
    : m_scene(scene)
    , m_encoder(VideoSettings{.size = size,
                              .framesPerSecond = framesPerSecond,
                              .quality = 90,
                              .keyFrameInterval = framesPerSecond})
{
}

Value Clip::metadata()
{
    return Value::record({{"width", size.width()},
                          {"height", size.height()},
                          {"framerate", framesPerSecond},
                          {"videocodecid", int(VideoCodec::H264)},
                          {"audiocodecid", int(AudioCodec::Aac)},
                          {"audiosamplerate", sampleRate}});
}

std::vector<MediaPacket> Clip::configurations()
{
    return {videoPacket(0), sound().at(0)};
}

std::vector<MediaPacket> Clip::packets(qint64 frame)
{
    std::vector<MediaPacket> result{stamped(videoPacket(1 + frame % frameCount), timeOf(frame))};
    // Rounds up to the first sound packet that starts within this frame, so each belongs to
    // exactly one frame. With packets of 32 ms, frame 1 spans 66 to 133 ms and takes those at 96
    // and 128 ms.
    const qint64 first = (timeOf(frame) + soundPacketLength - 1ms) / soundPacketLength;
    for (qint64 index = first; index * soundPacketLength < timeOf(frame + 1); ++index)
        result.push_back(stamped(sound().at(1 + index % soundPacketCount), index * soundPacketLength));
    return result;
}

const MediaPacket &Clip::videoPacket(qsizetype index)
{
    // Even index 0 needs one encoded picture, as the configuration comes out with it. Pictures are
    // encoded in order, so asking for a late one first encodes those before it.
    for (; m_encodedFrames < std::max<qsizetype>(index, 1); ++m_encodedFrames) {
        const QImage picture = drawShow(m_scene, size, qreal(m_encodedFrames) / frameCount);
        std::ranges::move(m_encoder->encode(Picture::fromImage(picture), timeOf(m_encodedFrames)),
                          std::back_inserter(m_video));
    }
    if (m_encodedFrames == frameCount)
        m_encoder.reset();
    return m_video.at(index);
}

} // namespace sandbox
