/*
 * Moves bytes between a TCP socket and an RtmpProtocol, and reports whole messages and the end of
 * the connection. Arriving bytes, socket errors and a resume all lead to read(), which goes on to
 * write() because reading may queue replies. Every ending goes through takeSocket(), which nulls
 * m_socket so that a later close does nothing.
 */
#include "platform/rtmp/RtmpLink.h"

#include "platform/rtmp/RtmpProtocol.h"
#include "platform/rtmp/SocketCloser.h"

#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>

namespace {

/// Bounds both the work of one turn of the event loop and what a paused link holds.
constexpr qint64 readBufferSize = 128 << 10;
/// Left alone, the system would hide minutes of media from `unsentBytes()`.
constexpr int maxUnsentInSystem = 32 << 10;

} // namespace

RtmpLink::RtmpLink()
    : m_protocol(std::make_unique<RtmpProtocol>(Handshake::Role::Client))
    , m_socket(new QTcpSocket(this))
{
    watchSocket();
}

RtmpLink::RtmpLink(QTcpSocket *accepted)
    : m_protocol(std::make_unique<RtmpProtocol>(Handshake::Role::Server))
    , m_socket(accepted)
{
    m_socket->setParent(this);
    watchSocket();
    // An accepted socket is connected already, so its connected signal will not come to do this.
    tuneSocket();
}

RtmpLink::~RtmpLink()
{
    if (m_socket)
        SocketCloser::close(takeSocket(), {});
}

void RtmpLink::connectToHost(const QString &host, quint16 port)
{
    if (m_socket)
        m_socket->connectToHost(host, port);
}

void RtmpLink::send(const RtmpMessage &message)
{
    if (!m_socket)
        return;
    m_protocol->send(message);
    write();
}

qint64 RtmpLink::unsentBytes() const
{
    return m_socket ? m_protocol->waitingBytes() + m_socket->bytesToWrite() : 0;
}

void RtmpLink::setPaused(bool isPaused)
{
    // Bytes that came before or during the pause may raise no new readyRead, so a resume asks for
    // a read itself.
    if (std::exchange(m_isPaused, isPaused) && !isPaused)
        QMetaObject::invokeMethod(this, &RtmpLink::read, Qt::QueuedConnection);
}

void RtmpLink::close()
{
    if (m_socket)
        SocketCloser::close(takeSocket(), {this, &RtmpLink::reportClosed});
}

void RtmpLink::abort()
{
    if (!m_socket)
        return;
    // Detached first, so that nothing the socket emits while aborting gets back here.
    QTcpSocket *socket = takeSocket();
    socket->abort();
    SocketCloser::close(socket, {this, &RtmpLink::reportClosed});
}

void RtmpLink::watchSocket()
{
    m_socket->setReadBufferSize(readBufferSize);
    connect(m_socket, &QTcpSocket::readyRead, this, &RtmpLink::read);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &RtmpLink::bytesSent);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        tuneSocket();
        write();
    });
    // Every way to end, the peer's orderly one too, is an error to the socket.
    connect(m_socket, &QTcpSocket::errorOccurred, this, &RtmpLink::read, Qt::QueuedConnection);
}

void RtmpLink::tuneSocket()
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    ::setsockopt(int(m_socket->socketDescriptor()), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &maxUnsentInSystem,
                 sizeof maxUnsentInSystem);
}

void RtmpLink::read()
{
    if (!m_socket || m_isPaused)
        return;
    if (m_socket->bytesAvailable() > 0) {
        // A slot may close or delete the link; the messages left are then dropped. A pause does
        // not stop this loop.
        const QPointer self(this);
        for (const RtmpMessage &message : m_protocol->read(m_socket->readAll())) {
            emit messageReceived(message);
            if (!self || !m_socket)
                return;
        }
    }
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        write();
    else
        abort();
}

void RtmpLink::write()
{
    // Output stays in the protocol until the socket is connected, as taking it would empty the
    // protocol's buffers.
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        if (const QByteArray output = m_protocol->takeOutput(); !output.isEmpty())
            m_socket->write(output);
    }
    if (m_protocol->hasFailed() || unsentBytes() > maxUnsentBytes)
        abort();
}

QTcpSocket *RtmpLink::takeSocket()
{
    m_socket->disconnect(this);
    return std::exchange(m_socket, nullptr);
}

void RtmpLink::reportClosed()
{
    // Queued, so that closed() never arrives inside the call to close() or abort() that caused it.
    QMetaObject::invokeMethod(this, &RtmpLink::closed, Qt::QueuedConnection);
}
