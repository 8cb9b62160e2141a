/*
 * Checks that one application per directory runs at a time, and that later starts pass their
 * arguments to it. Real processes are needed for this, so the program starts itself again: with
 * "--run" it acts as the application, otherwise it runs the tests. The child reports through its
 * output and exit code, which Application turns into isFirst and hasHandedOver.
 */
#include "platform/device/SingleInstance.h"
#include "support/core/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

using Outcome = SingleInstance::Outcome;

/// A first instance says so and stays; any other ends with its outcome.
int runApplication(const QString &directory, const QStringList &arguments)
{
    // Lives until the event loop ends, and holds the claim that long.
    SingleInstance instance(directory);
    if (const Outcome outcome = instance.claim(arguments); outcome != Outcome::First)
        return int(outcome);
    std::puts("first");
    // Output to a pipe is buffered, and without the flush the parent would wait for a line that
    // stays in this process.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

struct Application : QProcess {
    explicit Application(const QString &directory, const QStringList &arguments = {})
    {
        start(QCoreApplication::applicationFilePath(), QStringList{"--run", directory} + arguments);
    }

    ~Application() override
    {
        // A kill leaves the child no chance to clean up, which is what the test of a killed
        // instance relies on. Waiting afterwards makes sure that it is gone before the next one
        // starts.
        kill();
        waitForFinished();
    }

    bool isFirst() { return waitForReadyRead() && readAll() == "first\n"; }

    bool hasHandedOver()
    {
        // The instance that answers may live in this very process and needs its event loop, so a
        // blocking waitForFinished would not do here.
        return waitUntil([this] { return state() == NotRunning; }) && exitCode() == int(Outcome::HandedOver);
    }
};

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void aLaterStartHandsItsArgumentsOver()
    {
        const QTemporaryDir home;
        // Longer than the roughly 100 bytes that a Unix socket address can hold, so the directory
        // cannot simply serve as a socket path.
        const QString directory = home.filePath(QString(200, 'd'));
        SingleInstance instance(directory);
        QCOMPARE(instance.claim({}), Outcome::First);
        QList<QStringList> starts;
        connect(&instance, &SingleInstance::startedAgain,
                [&](const QStringList &arguments) { starts << arguments; });

        // Hangul and a line break within one argument must arrive without being split or altered.
        const QStringList arguments{"pelora://open?sessKey=열쇠", "two\nlines"};
        QVERIFY(Application(directory, arguments).hasHandedOver());
        // The same directory spelled differently leads to the same instance, whereas the other
        // directory below gets a first instance of its own.
        QVERIFY(Application(directory + "/.").hasHandedOver());
        QVERIFY(Application(home.filePath("other")).isFirst());
        QCOMPARE(starts, (QList<QStringList>{arguments, {}}));
    }

    void aKilledInstanceLeavesNothingInTheWay()
    {
        const QTemporaryDir directory;
        // The temporary is destroyed, and its process killed, at the end of this statement.
        QVERIFY(Application(directory.path()).isFirst());

        Application next(directory.path());
        QVERIFY(next.isFirst());
        QVERIFY(Application(directory.path()).hasHandedOver());
    }

    void aStartTakesOverFromAnInstanceThatIsEnding()
    {
        const QTemporaryDir directory;
        auto ending = std::make_unique<SingleInstance>(directory.path());
        QCOMPARE(ending->claim({}), Outcome::First);

        // With no event loop running, the instance answers nothing.
        Application next(directory.path());
        // For 300 ms the new start neither claims to be first nor gives up, although the old
        // instance is silent.
        QVERIFY(!next.waitForReadyRead(300));
        ending.reset();
        QVERIFY(next.isFirst());
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // Decided before QTest sees the arguments, since it would not know "--run".
    if (const QStringList arguments = application.arguments(); arguments.value(1) == "--run")
        return runApplication(arguments.value(2), arguments.mid(3));
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
