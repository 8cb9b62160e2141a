#pragma once

#include "support/peers/ChildProcess.h"

#include <QTemporaryDir>

#include <optional>

/// A real nginx-rtmp on a free port of 127.0.0.1, in a folder of its own. It answers once it is made.
class NginxRtmp
{
public:
    /// Further directives for the application "live", such as "publish_notify on;", and for the server.
    explicit NginxRtmp(const QString &liveDirectives = {}, const QString &serverDirectives = {});

    QString address(const QString &app) const;
    QString liveAddress() const { return address("live"); }
    QString vodAddress() const { return address("vod"); }
    /// "name.flv" in here is played as the stream "name" of `vodAddress()`.
    QString vodFolder() const { return m_folder.filePath("vod"); }

    /// Its log so far, at the level "info": it has a line for each connect, play and publish.
    QByteArray log() { return m_process->errors(); }
    void stop() { m_process->stop(); }

private:
    QTemporaryDir m_folder;
    quint16 m_port = 0;
    std::optional<ChildProcess> m_process;
};
