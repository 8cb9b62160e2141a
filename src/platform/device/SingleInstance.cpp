#include "platform/device/SingleInstance.h"

#include "platform/core/Timer.h"
#include "platform/store/PrivateDirectory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto answerLimit = 10s;
constexpr auto pauseBetweenTries = 20ms;
constexpr qint64 maxMessageBytes = 256 * 1024;

} // namespace

SingleInstance::SingleInstance(const QString &dataDirectory)
{
    makePrivateDirectory(dataDirectory);
    m_directoryFd = ::open(QFile::encodeName(dataDirectory), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::newConnectionHandler);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    ::close(m_directoryFd);
}

SingleInstance::Outcome SingleInstance::claim(const QStringList &arguments)
{
    // The holder of the lock does not listen while it is just starting or just ending.
    const QDeadlineTimer deadline(answerLimit);
    while (isLockedByAnother()) {
        if (handOver(arguments, deadline))
            return Outcome::HandedOver;
        if (deadline.hasExpired())
            return Outcome::NoAnswer;
        std::this_thread::sleep_for(pauseBetweenTries);
    }
    QLocalServer::removeServer(socketPath());
    if (!m_server.listen(socketPath()))
        qWarning("Cannot listen in the data directory: %s", qUtf8Printable(m_server.errorString()));
    return Outcome::First;
}

// The socket lies in the data directory, where no other user can put one in its place. It is reached through
// the descriptor because a socket's path may be no longer than 107 bytes.
QString SingleInstance::socketPath() const
{
    return QString("/proc/self/fd/%1/instance.socket").arg(m_directoryFd);
}

bool SingleInstance::isLockedByAnother() const
{
    return ::flock(m_directoryFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// The arguments go as one line of JSON, and any answer confirms them.
bool SingleInstance::handOver(const QStringList &arguments, QDeadlineTimer deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    return socket.waitForReadyRead(int(deadline.remainingTime()));
}

void SingleInstance::newConnectionHandler()
{
    QLocalSocket *socket = m_server.nextPendingConnection();
    socket->setReadBufferSize(maxMessageBytes);
    Timer::after(answerLimit, socket, [socket] { socket->deleteLater(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QStringList arguments = QJsonDocument::fromJson(socket->readLine()).toVariant().toStringList();
        socket->write("\n");
        socket->flush();
        emit startedAgain(arguments);
    });
}
