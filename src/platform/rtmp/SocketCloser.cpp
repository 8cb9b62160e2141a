#include "platform/rtmp/SocketCloser.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <sys/socket.h>

namespace {

constexpr Milliseconds patience = 1s;

} // namespace

void SocketCloser::close(QTcpSocket *socket, Callback<> done)
{
    auto *closer = new SocketCloser(socket, std::move(done));
    // Now, because the application may be about to end.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->flush()) {
    }
    if (socket->state() == QAbstractSocket::ConnectedState)
        closer->shutDownWhenSent();
    else
        closer->finish();
}

SocketCloser::SocketCloser(QTcpSocket *socket, Callback<> done)
    : QObject(qApp)
    , m_socket(socket)
    , m_done(std::move(done))
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::bytesWritten, this, &SocketCloser::shutDownWhenSent);
    connect(socket, &QTcpSocket::disconnected, this, &SocketCloser::finish);
    connect(socket, &QTcpSocket::readyRead, this, [socket] { socket->readAll(); });
    if (socket->isReadable())
        socket->readAll();
    m_deadline.startOnce(patience);
}

void SocketCloser::shutDownWhenSent()
{
    if (m_socket->bytesToWrite() > 0)
        return;
    // Only our half: closing both while the peer still sends resets the connection, and our last bytes with
    // it.
    ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    std::exchange(m_done, {})();
}

void SocketCloser::finish()
{
    m_deadline.stop();
    m_socket->disconnect(this);
    m_socket->abort();
    deleteLater();
    std::exchange(m_done, {})();
}
