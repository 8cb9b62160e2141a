#pragma once

#include "bench/Usage.h"
#include "platform/core/Timer.h"
#include "support/peers/NginxRtmp.h"

/// nginx-rtmp with one live stream, which ffmpeg encodes as the app would at middle quality, but for the
/// interval of its key frames. Each picture carries its frame number, and the station notes when it sent it.
/// The sound is a soft tone with a loud click at every `framesPerClick`-th picture.
class Station
{
public:
    static constexpr int frameRate = 15;
    /// The sound clicks as each picture whose number is a multiple of this goes out.
    static constexpr int framesPerClick = 2 * frameRate;

    /// The figures measured on it take the suffix in their names.
    Station(const QString &streamName, int keyFrameInterval, const QString &suffix);

    /// ffmpeg's words for the app's encoder settings, and for sending the result under that name.
    QStringList sendingArguments(const QString &streamName, int keyFrameInterval = 3) const;
    void awaitPublisher(const QString &streamName);

    QString serverAddress() const { return m_nginx.liveAddress(); }
    /// It has a slash, so a peer must be told it apart from the address.
    QString streamName() const { return m_streamName; }
    QString suffix() const { return m_suffix; }

    /// When the picture with that frame number went out, if it has.
    std::optional<Usage::Seconds> sendingTime(int frameNumber) const;
    /// The number of the last picture that had gone out by then, if one had.
    std::optional<int> frameSentBy(Usage::Seconds time) const;
    /// Waits until that fraction of the interval between key frames has passed since the last one.
    void awaitPhase(double fraction);
    /// How long after the last key frame before it that time is.
    Usage::Seconds phaseAt(Usage::Seconds time) const;

private:
    void noteSentFrames();

    const QString m_streamName;
    const int m_keyFrameInterval;
    const QString m_suffix;
    NginxRtmp m_nginx;
    ChildProcess m_source;
    qsizetype m_readBytes = 0;
    std::vector<Usage::Seconds> m_sendingTimes;
    Timer m_listener{[this] { noteSentFrames(); }};
};
