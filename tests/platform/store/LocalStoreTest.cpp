/*
 * Checks that a store kept in one file survives restarts, damage, a kill and a full disk, and that
 * its protected values depend on a key held elsewhere. Phone owns the directory and the fake key
 * store and builds the store anew at a restart, so what is read afterwards came from the file. Two
 * tests start this same executable with a flag, and main then runs a writer in place of the tests.
 * Protected values are answered through the event loop, so tests wait or settle before they judge.
 */
#include "platform/store/LocalStore.h"
#include "support/core/Testing.h"
#include "support/device/FakeKeyStore.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Mixes Hangul with ASCII, so a step that loses the encoding on the way to the file or through a
// child's output shows as a mismatch.
constexpr auto password = "비밀 hunter2";
constexpr qsizetype longTextSize = 300'000;

/// A store in a directory of its own, across restarts of the application.
struct Phone {
    // The order of the members matters: directory is made from home and file from directory. The
    // store comes last, so it is destroyed before the keys it was given and before the directory
    // is removed.
    QTemporaryDir home;
    QString directory = home.filePath("data");
    QFile file{directory + "/login.json"};
    FakeKeyStore keys;
    std::optional<LocalStore> store;

    Phone() { restart(); }
    explicit Phone(QString inDirectory)
        : directory(std::move(inDirectory))
        , file(directory + "/login.json")
    {
        restart();
    }
    // Destroys the old store before it makes the new one, so the two never have the file open side
    // by side. The key store stays as it is.
    void restart() { store.emplace(directory, "login", keys); }

    /// The text; null when there is none, and a remark when the key store cannot be reached.
    Value readProtected(const QString &key)
    {
        // Empty means no answer yet, while a null Value inside it means the answer was that there
        // is no text.
        std::optional<Value> text;
        const auto read = [&](KeyStore::Outcome outcome, const QString &answer) {
            text = outcome == KeyStore::Outcome::Unavailable ? "the key store is away" : Value(answer);
        };
        store->getProtected(key, {&keys, read});
        // The answer must not arrive inside the call itself. If it does, this remark takes the
        // place of the text and the caller's comparison fails.
        if (text)
            return "answered on the spot";
        return waitUntil([&] { return text.has_value(); }) ? *text : "no answer";
    }
};

[[noreturn]] void writeForEver(const QString &directory)
{
    FakeKeyStore keys;
    LocalStore store(directory, "login", keys);
    // Successive texts differ in every character, so a file that mixes two writes equals neither.
    for (bool isOdd = false;; isOdd = !isOdd) {
        store.set("text", QString(longTextSize, isOdd ? 'a' : 'b'));
        std::putchar('.');
        // The dot tells the parent that a whole write is done. Unflushed, it would sit in the
        // pipe's buffer for many rounds.
        std::fflush(stdout);
    }
}

struct Run {
    // Stays -1 when the command could not start, ran out of time or crashed, so such a run never
    // passes for a success.
    int exitCode = -1;
    QString output;
    QString errors;
};

/// Runs the command with a small file system of its own at the mount point, in a mount namespace that ends
/// with it.
Run runOnASmallDisk(const QString &mountPoint, const QStringList &command)
{
    QProcess program;
    // The user mapping gives the right to mount inside the new namespace. The shell takes the
    // argument after its script as $0, here the mount point, and the rest as $@. With exec the
    // command replaces the shell, so the exit code and output are the command's own.
    program.start("unshare", QStringList{"--mount", "--map-root-user", "sh", "-c",
                                         R"(mount -t tmpfs -o size=256k tmpfs "$0" && exec "$@")", mountPoint}
                                 + command);
    if (!program.waitForFinished() || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

/// Stores a login, fills the file system and stores another; then prints what a restart reads.
int writeOnAFullDisk(const QString &directory)
{
    Phone phone(directory + "/data");
    phone.store->set("id", "시청자");
    phone.store->setProtected("pw", password);
    // Waits for the answer too, so the first login is complete before the disk fills up.
    if (phone.readProtected("pw") != password)
        return EXIT_FAILURE;

    // Unbuffered, so a write meets the full disk itself and returns an error. With 256k in all,
    // the loop ends after at most 64 blocks of 4096 bytes.
    QFile filler(directory + "/filler");
    if (!filler.open(QFile::WriteOnly | QFile::Unbuffered))
        return EXIT_FAILURE;
    while (filler.write(QByteArray(4096, 'x')) > 0) {
    }
    phone.store->set("id", "caster");
    phone.store->setProtected("pw", "new");
    phone.restart();
    std::fputs(qUtf8Printable(phone.store->get("id").toText() + ' ' + phone.readProtected("pw").toText()),
               stdout);
    return EXIT_SUCCESS;
}

} // namespace

class LocalStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void eachWriteIsOnDiskAtOnceAndPrivate()
    {
        Phone phone;
        phone.store->set("id", "시청자");
        phone.store->set("autoLogin", false);
        phone.store->set("quality", "H");
        // An empty value takes the entry out again, so the reader gets null and not "H".
        phone.store->set("quality", {});

        // A second store on the same directory, while the first is still open: it sees the values
        // because each set has already reached the file.
        const LocalStore reader(phone.directory, "login", phone.keys);
        QCOMPARE(reader.get("id"), "시청자");
        QCOMPARE(reader.get("autoLogin"), false);
        QCOMPARE(reader.get("quality"), Value());
        QCOMPARE(LocalStore(phone.directory, "other", phone.keys).get("id"), Value());
        // Qt keeps the group's permissions in 0x70 and everyone else's in 0x07. A file that others
        // may read has 0x04 set and would fail.
        constexpr int groupAndOthers = 0x77;
        QCOMPARE(phone.file.permissions().toInt() & groupAndOthers, 0);
        QCOMPARE(QFile::permissions(phone.directory).toInt() & groupAndOthers, 0);
    }

    void aDamagedFileReadsAsEmpty()
    {
        // Among these are an object cut off in the middle, whole JSON that is a list and no
        // object, and bytes that are not UTF-8.
        for (const char *damage : {"", R"({"id":"viewer",)", R"(["id"])", "\xFF\xFE"}) {
            Phone phone;
            phone.store->set("id", "viewer");
            QVERIFY(phone.file.open(QFile::WriteOnly));
            phone.file.write(damage);
            phone.file.close();

            phone.restart();
            QCOMPARE(phone.store->get("id"), Value());
            phone.store->set("id", "caster");
            phone.restart();
            QCOMPARE(phone.store->get("id"), "caster");
        }
    }

    void aKilledWriterLeavesTheOldOrTheNew()
    {
        Phone phone;
        // Fifteen rounds, from 0 to 9800 microseconds. They share one directory, so a writer
        // starts on whatever the killed one before it left behind.
        for (auto delay = 0us; delay < 10ms; delay += 700us) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {"--write-for-ever", phone.directory});
            // Waits for the first dot. A kill before that could find no text at all, which is
            // neither the old nor the new.
            QVERIFY(writer.waitForReadyRead());
            // Moves the moment of the kill across a write.
            std::this_thread::sleep_for(delay);
            writer.kill();
            QVERIFY(writer.waitForFinished());

            phone.restart();
            const QString text = phone.store->get("text").toText();
            QVERIFY(text == QString(longTextSize, 'a') || text == QString(longTextSize, 'b'));
        }
    }

    void aWriteThatFailsLeavesTheOldFileAndSaysSo()
    {
        const QTemporaryDir mountPoint;
        // A trial run that does nothing but mount, to tell a system that forbids mounting from a
        // store that fails.
        if (runOnASmallDisk(mountPoint.path(), {"true"}).exitCode != 0)
            QSKIP("Mounting a file system needs root, or user namespaces that the system allows.");

        // The mount is visible to the child alone, so the child reads its files back and the
        // parent judges by its output.
        const auto [exitCode, output, errors] =
            runOnASmallDisk(mountPoint.path(), {QCoreApplication::applicationFilePath(),
                                                "--write-on-a-full-disk", mountPoint.path()});
        QCOMPARE(output, QString("시청자 ") + password);
        // One report for the login and one for the password, both from the second round of writes.
        QCOMPARE(errors.count(mountPoint.path() + "/data/login.json: No space left on device"), 2);
        QCOMPARE(exitCode, 0);
    }

    void aProtectedValueNeedsItsKeyAndItsBytes()
    {
        Phone phone;
        QCOMPARE(phone.readProtected("pw"), Value());
        phone.store->setProtected("pw", password);
        QCOMPARE(phone.readProtected("pw"), password);
        phone.restart();
        QCOMPARE(phone.readProtected("pw"), password);

        const QString sealed = phone.store->get("pw").toText();
        // The first forgery keeps the length and changes the head: "WXYZ1234" would become
        // "AAAA1234". It must read as null, not as garbled text.
        for (const Value &forged : {Value("AAAA" + sealed.mid(4)), Value("short"), Value(true)}) {
            phone.store->set("forged", forged);
            QCOMPARE(phone.readProtected("forged"), Value());
        }

        // The key is gone while the sealed text is still in the file. The text can no longer be
        // opened, but a new one can be sealed and read.
        FakeKeyStore::forgetEverything();
        phone.restart();
        QCOMPARE(phone.readProtected("pw"), Value());
        phone.store->setProtected("pw", "new");
        QCOMPARE(phone.readProtected("pw"), "new");
    }

    void theLastWriteWinsWhileTheKeyIsOnItsWay()
    {
        Phone phone;
        for (const char *key : {"replaced", "removed", "cleared"})
            phone.store->setProtected(key, "first");
        // Nothing has settled yet, so the first writes may still be waiting for the key. When it
        // comes, "first" must not land on top of the later write, removal or clearing.
        phone.store->setProtected("replaced", "second");
        phone.store->set("removed", {});
        phone.store->setProtected("cleared", {});
        settle();

        phone.restart();
        QCOMPARE(phone.readProtected("replaced"), "second");
        QCOMPARE(phone.store->get("removed"), Value());
        QCOMPARE(phone.store->get("cleared"), Value());
    }

    void aKeyStoreThatIsAwayStoresNothingAndKeepsItsKey()
    {
        Phone phone;
        phone.store->setProtected("kept", "old");
        phone.store->setProtected("pw", "old");
        settle();

        phone.restart();
        phone.keys.isAvailable = false;
        QCOMPARE(phone.readProtected("kept"), "the key store is away");
        // Made after the restart, because a spy hears just the store object it was given and a
        // restart replaces that object.
        const QSignalSpy losses(&*phone.store, &LocalStore::protectedValueLost);
        phone.store->setProtected("pw", password);
        // It fails the read, and is back in time for a write.
        QMetaObject::invokeMethod(
            this, [&] { phone.keys.isAvailable = true; }, Qt::QueuedConnection);
        // The old password must not come back in place of the one that could not be stored. The
        // value reads as null, and the loss is reported once under its key.
        QCOMPARE(phone.readProtected("pw"), Value());
        QCOMPARE(losses.size(), 1);
        QCOMPARE(losses.first().first(), "pw");

        // Still readable, so the time without a key store did not lead to a new key that would
        // shut out older values.
        QCOMPARE(phone.readProtected("kept"), "old");
        phone.restart();
        QCOMPARE(phone.store->get("pw"), Value());
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // The flags are looked at before the test framework sees the arguments. Without any, value(1)
    // is an empty string and the tests run.
    if (application.arguments().value(1) == "--write-for-ever")
        writeForEver(application.arguments().value(2));
    if (application.arguments().value(1) == "--write-on-a-full-disk")
        return writeOnAFullDisk(application.arguments().value(2));
    LocalStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LocalStoreTest.moc"
