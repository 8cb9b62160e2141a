#pragma once

#include "platform/media/codec/VideoEncoder.h"

namespace sandbox {

/// A few seconds of picture and sound that repeat without end. Each picture is drawn and encoded once, when
/// it is first asked for.
class Clip
{
public:
    static constexpr QSize size{480, 360};
    /// Each second opens with a key frame.
    static constexpr int framesPerSecond = 15;

    explicit Clip(const QImage &scene);

    static Milliseconds timeOf(qint64 frame) { return Milliseconds(frame * 1000 / framesPerSecond); }
    static qint64 keyFrameAtOrBefore(Milliseconds time) { return time / 1s * framesPerSecond; }

    static Value metadata();
    /// The codec headers, which precede all other packets.
    std::vector<MediaPacket> configurations();
    /// A picture, and the sound that begins while it shows.
    std::vector<MediaPacket> packets(qint64 frame);

private:
    /// Index 0 is the configuration.
    const MediaPacket &videoPacket(qsizetype index);

    QImage m_scene;
    std::optional<VideoEncoder> m_encoder;
    qsizetype m_encodedFrames = 0;
    std::vector<MediaPacket> m_video;
};

} // namespace sandbox
