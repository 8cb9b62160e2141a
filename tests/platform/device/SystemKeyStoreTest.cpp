#include "platform/device/DesktopDevice.h"
#include "platform/store/LocalStore.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"
#include "support/device/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QTemporaryDir>

#include <csignal>

namespace {

const QByteArray password = "비밀-hunter2";

/// One run of a small application that may store the password, and then prints the one that it has.
int runApplication(const QString &action, const QString &directory)
{
    // Time passes only where the test is about it, however slow the machine is.
    TestClock clock;
    DesktopDevice device({.id = "kr.pelora.test"}, directory);
    device.keepScreenAwake();
    LocalStore store(directory, "login", device.keyStore());
    if (action == "--store")
        store.setProtected("pw", password);
    const auto print = [&](const QString &text) {
        std::fputs(text.isNull() ? "nothing" : qUtf8Printable(text), stdout);
        device.exitApplication();
    };
    store.getProtected("pw", {&device, print});
    if (action == "--read-impatiently") {
        settle();
        clock.advance(5s);
    }
    return QCoreApplication::exec();
}

/// A user's home, without a session bus until he logs in.
struct User {
    QTemporaryDir home;
    QString dataDirectory = home.filePath("data");
    QString busAddress = "unix:path=" + home.filePath("no-bus");

    void start(QProcess &process, const QString &program, const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(name, home.path());
        environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
    }

    /// All that the application prints, warnings included.
    QByteArray run(const QString &action) const
    {
        QProcess application;
        start(application, QCoreApplication::applicationFilePath(), {action, dataDirectory});
        return application.waitForFinished(20'000) ? application.readAll() : "it hangs";
    }

    bool hasOnDisk(const QByteArray &secret) const
    {
        for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
            if (bytes.contains(secret) || bytes.contains(secret.toBase64()) || bytes.contains(secret.toHex()))
                return true;
        }
        return false;
    }
};

/// The user's desktop session, with his key ring unlocked.
class Desktop
{
public:
    explicit Desktop(User &user)
    {
        user.busAddress = m_bus.address();
        user.start(m_keyRing, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        m_keyRing.write("login password");
        m_keyRing.closeWriteChannel();
    }

    ~Desktop()
    {
        QDBusConnection::disconnectFromBus(m_bus.address());
        m_keyRing.kill();
        m_keyRing.waitForFinished();
    }

    bool isReady() const
    {
        const auto *bus = QDBusConnection::connectToBus(m_bus.address(), m_bus.address()).interface();
        return bus && bus->isServiceRegistered("org.freedesktop.secrets");
    }

    void freezeKeyRing() { ::kill(pid_t(m_keyRing.processId()), SIGSTOP); }

private:
    PrivateBus m_bus;
    QProcess m_keyRing;
};

} // namespace

class SystemKeyStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void thePasswordSurvivesARestartOfTheDesktop()
    {
        User user;
        std::optional<Desktop> desktop(std::in_place, user);
        AWAIT(desktop->isReady());
        QCOMPARE(user.run("--store"), password);
        QVERIFY(!user.hasOnDisk(password));

        desktop.emplace(user);
        AWAIT(desktop->isReady());
        QCOMPARE(user.run("--read"), password);

        desktop->freezeKeyRing();
        QCOMPARE(user.run("--read-impatiently"), "nothing");
    }

    void withNoKeyStoreNothingIsStored()
    {
        User user;
        QCOMPARE(user.run("--store"), "nothing");

        const PrivateBus busWithoutKeyRing;
        user.busAddress = busWithoutKeyRing.address();
        QCOMPARE(user.run("--store"), "nothing");
        QVERIFY(!user.hasOnDisk("\"pw\""));
        QCOMPARE(QDir(user.home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"data"});
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    if (const QStringList arguments = application.arguments(); arguments.value(1).startsWith("--"))
        return runApplication(arguments[1], arguments.value(2));
    SystemKeyStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SystemKeyStoreTest.moc"
