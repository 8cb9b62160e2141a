#pragma once

#include "platform/rtmp/RtmpMessage.h"

#include <QObject>

#include <memory>

class QTcpSocket;
class RtmpProtocol;

/// One TCP connection that carries RTMP messages, for either end. Its signals come from the event loop.
class RtmpLink : public QObject
{
    Q_OBJECT

public:
    /// A peer that leaves more than this unread is cut off.
    static constexpr qint64 maxUnsentBytes = 2 * RtmpMessage::maxBodySize;

    /// The client's end, which is then told where to connect.
    RtmpLink();
    /// The server's end. Takes the socket over.
    explicit RtmpLink(QTcpSocket *accepted);
    /// Closes, without a report.
    ~RtmpLink() override;

    void connectToHost(const QString &host, quint16 port);

    /// What is sent during the handshake waits for its end.
    void send(const RtmpMessage &message);
    qint64 unsentBytes() const;

    /// A paused link reads nothing, so that its peer's bytes back up.
    void setPaused(bool isPaused);

    /// Takes in nothing more, and sends what is queued for a second at most.
    void close();
    /// Ends at once and drops what is queued.
    void abort();

signals:
    void messageReceived(const RtmpMessage &message);
    void bytesSent();
    /// Comes once, whichever end or fault was the cause.
    void closed();

private:
    void watchSocket();
    void tuneSocket();
    void read();
    void write();
    QTcpSocket *takeSocket();
    void reportClosed();

    std::unique_ptr<RtmpProtocol> m_protocol;
    /// Null from the moment the link closes.
    QTcpSocket *m_socket;
    bool m_isPaused = false;
};
