#pragma once

#include "support/peers/NginxRtmp.h"

/// nginx-rtmp with one live stream, which ffmpeg encodes as the app would at middle quality.
class Station
{
public:
    explicit Station(const QString &streamName);

    /// ffmpeg's words for the app's encoder settings, and for sending the result under that name.
    QStringList sendingArguments(const QString &streamName) const;
    void awaitPublisher(const QString &streamName);

    QString serverAddress() const { return m_nginx.liveAddress(); }
    /// It has a slash, so a peer must be told it apart from the address.
    QString streamName() const { return m_streamName; }

private:
    const QString m_streamName;
    NginxRtmp m_nginx;
    ChildProcess m_source;
};
