#pragma once

#include "platform/media/codec/Picture.h"
#include "platform/rtmp/RtmpStream.h"

#include <vector>

struct VideoSettings {
    QSize size;
    int framesPerSecond = 15;
    /// 0 sets no limit.
    int maxBytesPerSecond = 0;
    /// From 0 to 100.
    int quality = 80;
    /// In frames.
    int keyFrameInterval = 15;

    bool operator==(const VideoSettings &) const = default;
};

/// Encodes pictures of any size and format to H.264 packets, without delay.
class VideoEncoder
{
public:
    explicit VideoEncoder(const VideoSettings &settings);

    /// The first call gives the configuration and a key frame, each later one the picture's one packet.
    std::vector<MediaPacket> encode(const Picture &picture, Milliseconds time);

private:
    QByteArray configuration() const;

    Ffmpeg::Ptr<AVCodecContext> m_context;
    PictureConverter m_converter;
    qint64 m_frameCount = 0;
};
