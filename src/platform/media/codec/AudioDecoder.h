#pragma once

#include "platform/media/codec/Ffmpeg.h"
#include "platform/media/codec/PacketHeader.h"

#include <QList>

/// Decodes AAC, MP3, Nellymoser and Speex to one format, following changes of codec and rate. What is
/// damaged or of another codec brings no samples.
class AudioDecoder
{
public:
    AudioDecoder(int sampleRate, int channelCount);

    /// The channels are interleaved.
    QList<qint16> decode(const MediaPacket &packet);

private:
    struct Format {
        /// The codec of packets, or the sample format of frames.
        int coding = -1;
        int sampleRate = 0;
        int channelCount = 0;

        bool operator==(const Format &) const = default;
    };

    void open(const PacketHeader &header);
    void openResampler();
    void resample(const AVFrame &frame, QList<qint16> &samples);

    int m_sampleRate;
    int m_channelCount;
    Ffmpeg::Ptr<AVCodecContext> m_context;
    Format m_codedFormat;
    Ffmpeg::Ptr<SwrContext> m_resampler;
    Format m_decodedFormat;
};
