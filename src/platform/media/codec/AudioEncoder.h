#pragma once

#include "platform/media/codec/Ffmpeg.h"
#include "platform/rtmp/RtmpStream.h"

#include <QList>

#include <vector>

/// Encodes one channel of sound to AAC packets.
class AudioEncoder
{
public:
    static constexpr int samplesPerPacket = 1024;

    explicit AudioEncoder(int sampleRate);

    /// Takes any number of samples, the first of which was heard at `time`, and gives the packets that are
    /// complete. The very first one is the configuration.
    std::vector<MediaPacket> encode(const QList<qint16> &samples, Milliseconds time);

private:
    void sendFrame(const qint16 *samples, qint64 pts);

    Ffmpeg::Ptr<AVCodecContext> m_context;
    QList<qint16> m_waiting;
    std::optional<Milliseconds> m_lastTime;
};
