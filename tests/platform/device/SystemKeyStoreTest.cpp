/*
 * Follows a password through the key store of a desktop session, across restarts, a key ring that
 * does not answer and a locked one. As in the test of single instances, the program starts itself
 * again: an action such as "--store" makes it the application, and run returns everything that
 * this prints. Each run is a new process, so what "--read" finds must have been kept outside the
 * application. DesktopUser holds the files that last, while a DesktopSession can be ended and
 * begun anew over them.
 */
#include "platform/device/DesktopDevice.h"
#include "platform/store/LocalStore.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"
#include "support/device/DesktopUser.h"

namespace {

const QByteArray password = "비밀-hunter2";

/// One run of a small application that may store the password, and then prints the one that it has.
int runApplication(const QString &action, const QString &directory)
{
    // Time passes only where the test is about it, however slow the machine is.
    TestClock clock;
    DesktopDevice device({.id = "kr.pelora.test"}, directory);
    // A warning from this would land in the output that the tests compare.
    device.keepScreenAwake();
    LocalStore store(directory, "login", device.keyStore());
    if (action == "--store")
        store.setProtected("pw", password);
    const auto print = [&](KeyStore::Outcome outcome, const QString &text) {
        // Keeps two cases apart: a store that cannot be asked, and one that answered but has no
        // password.
        const QString said = outcome == KeyStore::Outcome::Unavailable ? "unreachable"
                             : text.isNull()                           ? "nothing"
                                                                       : text;
        std::fputs(qUtf8Printable(said), stdout);
        device.exitApplication();
    };
    store.getProtected("pw", {&device, print});
    if (action == "--read-impatiently") {
        // Lets the request go out first. The five seconds then pass at once on the test clock, so
        // a key ring that does not answer is given up without a real wait.
        settle();
        clock.advance(5s);
    }
    return QCoreApplication::exec();
}

/// All that the application prints, warnings included.
QByteArray run(const DesktopUser &user, const QString &action)
{
    QProcess application;
    application.setProcessEnvironment(user.environment());
    // With errors merged in, an unexpected warning makes the comparison with the password fail.
    application.setProcessChannelMode(QProcess::MergedChannels);
    application.start(QCoreApplication::applicationFilePath(), {action, user.dataDirectory});
    // This limit is real time and ends the wait for an application that does not exit.
    return application.waitForFinished(20'000) ? application.readAll() : "it hangs";
}

} // namespace

class SystemKeyStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void thePasswordSurvivesARestartOfTheDesktop()
    {
        DesktopUser user;
        std::optional<DesktopSession> desktop(std::in_place, user);
        AWAIT(desktop->isReady());
        QCOMPARE(run(user, "--store"), password);
        QVERIFY(!user.hasOnDisk(password));

        // emplace destroys the old session before it creates the new one, so the two do not
        // overlap.
        desktop.emplace(user);
        AWAIT(desktop->isReady());
        QCOMPARE(run(user, "--read"), password);

        desktop->freezeKeyRing();
        QCOMPARE(run(user, "--read-impatiently"), "unreachable");
        desktop->thawKeyRing();
        // Giving up on a frozen key ring must not have cost the stored password.
        QCOMPARE(run(user, "--read"), password);

        // A locked key ring hides what it holds.
        QVERIFY(desktop->lockKeyRing());
        // Not "nothing", which would make a password that is merely hidden look as if it had not
        // been stored.
        QCOMPARE(run(user, "--read"), "unreachable");
        desktop.emplace(user);
        AWAIT(desktop->isReady());
        QCOMPARE(run(user, "--read"), password);
    }

    void withNoKeyStoreNothingIsStored()
    {
        DesktopUser user;
        QCOMPARE(run(user, "--store"), "nothing");

        // The first run had no desktop session at all. This one has a bus, but no key ring behind
        // it.
        const PrivateBus busWithoutKeyRing;
        user.busAddress = busWithoutKeyRing.address();
        QCOMPARE(run(user, "--store"), "nothing");
        // Not even the name of the entry may be on disk, which rules out a fallback to a plain
        // file.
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
