#pragma once

#include "platform/core/LaterPtr.h"
#include "platform/media/PlaybackStream.h"
#include "platform/rtmp/RtmpConnection.h"

class Video;

/// The second connection of a 1:1 side, which plays the partner's stream on a video.
class PartnerWatch : public QObject
{
    Q_OBJECT

public:
    explicit PartnerWatch(Video &video);

    /// Takes the place of an earlier watch.
    void watch(const QString &server, const QString &userId, const QString &streamName);
    /// Ends the watch, which then reports nothing more.
    void release();
    /// From 0 to 1; it holds for later streams too.
    void setVolume(double volume);
    /// Null while there is none.
    const PlaybackStream *stream() const { return m_watchNs.get(); }

signals:
    void connected();
    void started();
    /// The partner has stopped publishing, and may start again.
    void interrupted();
    /// The stream has stopped or the connection has closed; the watch is released.
    void ended();

private:
    void connectionStatusHandler(const QString &code);
    void streamStatusHandler(const QString &code);
    void end();

    Video &m_video;
    QString m_watchStreamName;
    double m_volume = 0;
    LaterPtr<RtmpConnection> m_watchNc;
    LaterPtr<PlaybackStream> m_watchNs;
};
