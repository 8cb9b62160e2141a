#pragma once

#include "platform/media/codec/PacketHeader.h"
#include "platform/media/codec/Picture.h"

#include <vector>

struct TimedPicture {
    Milliseconds time;
    Picture picture;
};

/// Decodes H.264, Sorenson H.263 and VP6, following changes of codec and picture size. What is damaged or
/// of another codec brings no picture.
class VideoDecoder
{
public:
    /// Takes a packet that is due for decoding at `time`. Pictures come in the order of showing, which for
    /// some streams is a few packets later.
    std::vector<TimedPicture> decode(const MediaPacket &packet, Milliseconds time);
    /// Gives up the pictures that are still held back. The next packet has to be a key frame.
    std::vector<TimedPicture> drain();

private:
    void open(VideoCodec codec, const QByteArray &configuration);
    void collect(std::vector<TimedPicture> &pictures);

    Ffmpeg::Ptr<AVCodecContext> m_context;
    std::optional<VideoCodec> m_codec;
    QByteArray m_configuration;
};
