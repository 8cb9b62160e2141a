/*
 * Sets up a desktop user in a temporary home and a session for him, made of a private bus and a
 * key ring daemon. The session writes its bus address into the user, and programs started with his
 * `environment` from then on reach that bus. `isReady` has to be polled, as the constructor does
 * not wait for the daemon to register its service.
 */
#include "support/device/DesktopUser.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDirIterator>

#include <csignal>

QProcessEnvironment DesktopUser::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, home.path());
    environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    return environment;
}

bool DesktopUser::hasOnDisk(const QByteArray &secret) const
{
    for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        // A file that cannot be opened counts as empty.
        const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.contains(secret) || bytes.contains(secret.toBase64()) || bytes.contains(secret.toHex()))
            return true;
    }
    return false;
}

DesktopSession::DesktopSession(DesktopUser &user)
{
    // Comes before `environment`, which copies the address for the daemon.
    user.busAddress = m_bus.address();
    m_keyRing.setProcessEnvironment(user.environment());
    m_keyRing.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    // With `--unlock` the daemon reads the password from its standard input up to the end, so the
    // channel must be closed after it.
    m_keyRing.write("login password");
    m_keyRing.closeWriteChannel();
}

DesktopSession::~DesktopSession()
{
    // Qt keeps a connection under its name until told otherwise; here the name is the address that
    // `isReady` and `lockKeyRing` use.
    QDBusConnection::disconnectFromBus(m_bus.address());
    // SIGKILL also ends a daemon that `freezeKeyRing` has stopped, which would not react to a
    // polite request.
    m_keyRing.kill();
    m_keyRing.waitForFinished();
}

bool DesktopSession::isReady() const
{
    // The same name gives back the same connection, so polling opens no new ones. Without a
    // connection the interface is null.
    const auto *bus = QDBusConnection::connectToBus(m_bus.address(), m_bus.address()).interface();
    return bus && bus->isServiceRegistered("org.freedesktop.secrets");
}

void DesktopSession::freezeKeyRing()
{
    ::kill(pid_t(m_keyRing.processId()), SIGSTOP);
}

void DesktopSession::thawKeyRing()
{
    ::kill(pid_t(m_keyRing.processId()), SIGCONT);
}

bool DesktopSession::lockKeyRing()
{
    QDBusMessage lock = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                       "org.freedesktop.Secret.Service", "Lock");
    lock << QVariant::fromValue(QList{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
    // Blocks until the answer comes; an error or no answer gives false.
    const QDBusMessage reply = QDBusConnection::connectToBus(m_bus.address(), m_bus.address()).call(lock);
    return reply.type() == QDBusMessage::ReplyMessage;
}
