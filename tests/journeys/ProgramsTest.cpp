/*
 * Starts the built programs and `scripts/run` as child processes and checks their exit codes,
 * their printed text, the requests that reach a sandbox and what is left on disk. Where a step has
 * to happen inside another process, the test starts its own executable again: `main` finds an
 * option in the first argument and runs `FirstLogin` or `FirstScreen` instead of `ProgramsTest`.
 * The parent then judges that child by its exit code. Children started for the same `DesktopUser`
 * share its data folder unless told otherwise, which is how one start can find what another
 * stored. They run at their own pace, so the tests wait for a line or a request before they look
 * further.
 */
#include "configure/Config.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/SingleInstance.h"
#include "platform/store/LocalStore.h"
#include "support/app/TestApp.h"
#include "support/device/DesktopUser.h"
#include "support/device/FakeKeyStore.h"
#include "support/peers/ChildProcess.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

#include <QDir>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <unistd.h>

namespace {

// Each of these options must be the first argument of this executable, followed by the environment
// address and the data folder, in that order. `main` reads them by position.
const QString loginOption = "--log-in";
const QString backKeyOption = "--back-key";
// ASCII and Hangul are mixed, so the tests that follow the password to the login request and
// search the disk for its UTF-8 bytes also cover its encoding.
const QString password = "s3cret-열쇠";

QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// The `pelora` program, off screen.
struct Pelora : ChildProcess {
    Pelora(const DesktopUser &user, const QString &envUrl, const QStringList &more = {})
        : ChildProcess(program("pelora"),
                       QStringList{"--env-url", envUrl, "--data-dir", user.dataDirectory} + more,
                       user.environment())
    {
    }

    /// What it has printed, but for the off-screen platform's remarks on what it lacks.
    QString complaints()
    {
        // A dot does not match a line break, so each match ends with its own line and the lines
        // around it stay. Standard output comes first and the errors after it, whatever the order
        // in which they were printed.
        return QString(output() + errors()).remove(QRegularExpression("This plugin does not support.*\n"));
    }
};

/// `scripts/run` on the build that runs the tests. It sees a display, and the app that it starts draws off
/// screen.
struct Run : ChildProcess {
    Run(const DesktopUser &user, quint16 sandboxPort, const QStringList &arguments = {})
        : ChildProcess(PELORA_SOURCE_DIR "/scripts/run", arguments, environment(user, sandboxPort))
    {
    }

    // Static, because the constructor calls it to build an argument for the base class, before
    // there is a `Run` to call it on.
    static QProcessEnvironment environment(const DesktopUser &user, quint16 sandboxPort)
    {
        QProcessEnvironment environment = user.environment();
        // The preset is the name of the folder above the one that holds this executable. With the
        // tests in `/src/build/debug/bin`, the path `/src/build/debug/bin/..` is cleaned to
        // `/src/build/debug` and gives `debug`. Without the cleaning, the name would be `..`.
        environment.insert("PELORA_PRESET", QDir(QDir::cleanPath(program(".."))).dirName());
        environment.insert("PELORA_SANDBOX_PORT", QString::number(sandboxPort));
        environment.insert("WAYLAND_DISPLAY", "wayland-0");
        return environment;
    }

    /// Until the app is started.
    [[nodiscard]] bool awaitApp()
    {
        // The script's output has this line once it starts the app, so the test of a port held by
        // another program looks for the same words to show that no app was started. A false result
        // means that the time ran out.
        return waitUntil([this] { return output().contains("Escape is the back key"); }, patienceMs);
    }

    /// The app that it runs, once that runs.
    qint64 appId() const
    {
        // Linux lists the direct children of the script's main thread here, as process ids with
        // spaces between them. An app started through a further process in between would not be
        // found.
        QFile children(QString("/proc/%1/task/%1/children").arg(id()));
        if (!children.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &child : children.readAll().split(' ')) {
            // `comm` holds the name of the process and a line break, hence the `\n` in the
            // comparison. A child that has ended meanwhile has no such file and is passed over, as
            // is the empty piece after the last space.
            if (QFile comm("/proc/" + child + "/comm");
                comm.open(QIODevice::ReadOnly) && comm.readAll() == "pelora\n")
                return child.toLongLong();
        }
        // Zero stands for "not yet", so a caller can ask again until the id is another number.
        return 0;
    }
};

/// Neither ended nor a zombie.
bool runs(qint64 processId)
{
    QFile status(QString("/proc/%1/stat").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = status.readAll();
    // The state letter follows the name, which stands in brackets and may itself hold spaces or
    // brackets, so the search is for the last `)`. In `4711 (pelora) S 1 ...` the letter two
    // places after it is `S`. A killed process stays listed as `Z` until its parent collects it,
    // and counts as ended here.
    return fields.mid(fields.lastIndexOf(')') + 2, 1) != "Z";
}

// With no port given, `listen` lets the system choose one. The server closes when the function
// returns, so the number is free at that moment but not reserved: use it soon.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// True if something accepts a connection within a second. It does not show what is listening, only
// that the port is taken.
bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

} // namespace

/// A login by hand on the real desktop device. It runs in a process of its own, which is the user's.
class FirstLogin : public QObject
{
    Q_OBJECT

public:
    QString envUrl;
    QString dataDirectory;

private slots:
    // The login is over for this test when the stored login data has a password. Returning earlier
    // would end the process, and with it the login that the parent wants to find in a later start.
    void logsInAndLetsThePasswordBeKept()
    {
        DesktopDevice device({Config::APP_ID, Config::APP_VERSION}, dataDirectory);
        PELORA_ANDROID app(envUrl);
        const AppWindow window(app);
        AWAIT(!app.isStartingUp());

        Finger finger(window.window());
        finger.tap("설정");
        finger.tap("loginPrompt");
        finger.fill("userId", "viewer");
        finger.fill("userPw", password);
        finger.tap("loginButton");
        AWAIT(!SharedObj::getLoginInfo().get("pw").isNull());
    }
};

/// The first screen on a display of its own, with a real key press. It runs in a process of its own.
class FirstScreen : public QObject
{
    Q_OBJECT

public:
    QString envUrl;
    QString dataDirectory;

private slots:
    // Waits until the start is over and no spinner covers the screen, so that the key meets the
    // first screen and not a loading state. The expected alert asks whether to end the program.
    void escapeAsksWhetherToEnd()
    {
        // In the order of the app's own start, with the layouts read ahead.
        AppWindow::loadAhead();
        DesktopDevice device({Config::APP_ID, Config::APP_VERSION}, dataDirectory);
        PELORA_ANDROID app(envUrl);
        const AppWindow window(app);
        const Overlays &overlays = *app.stage()->overlays();
        AWAIT(!app.isStartingUp() && overlays.spinnerMessage().isEmpty());

        // `xdotool` sends the key through the X server and not to the window object, so it arrives
        // only if the app's window has taken the keyboard focus.
        ChildProcess key("xdotool", {"key", "Escape"});
        QVERIFY(key.succeeds());
        AWAIT_EQ(overlays.alertMessage(), "프로그램을 종료하시겠습니까?");
    }
};

/// The two programs as a user starts them.
class ProgramsTest : public QObject
{
    Q_OBJECT

private slots:
    // The name of each row is also the command line that the test runs, so a row needs no further
    // column for it.
    void optionsAreExplainedWithoutADisplay_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        QTest::newRow("pelora --help") << 0 << "--test-camera";
        QTest::newRow("pelora --colour") << 1 << "Unknown option 'colour'";
        QTest::newRow("pelora --data-dir") << 1 << "Missing value after '--data-dir'";
        QTest::newRow("pelora --env-url ftp://host/") << 1 << "--env-url takes an http or https address";
        QTest::newRow("pelora one two") << 1 << "only one launch address";
        QTest::newRow("pelora") << 1 << "no display";
        QTest::newRow("pelora-sandbox --help") << 0 << "--port";
        // 65535 is the highest port number, so this is the first value beyond the range.
        QTest::newRow("pelora-sandbox --port 65536") << 1 << "'65536' is not a port number";
        QTest::newRow("pelora-sandbox 8650") << 1 << "unexpected argument '8650'";
    }

    // Splits the row name at its spaces: `pelora one two` starts `pelora` with the arguments `one`
    // and `two`. An argument that holds a space itself cannot be written this way.
    void optionsAreExplainedWithoutADisplay()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const DesktopUser user;
        QProcessEnvironment environment = user.environment();
        // All three have to go: either display variable could offer a display, and
        // `QT_QPA_PLATFORM` could choose a platform that needs none. The bare `pelora` row would
        // then not end with its message.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);

        const QStringList words = QString(QTest::currentDataTag()).split(' ');
        ChildProcess process(program(words.first()), words.sliced(1), environment);
        // If there is no exit code, -1 takes its place. No row expects that, so the comparison
        // fails.
        QCOMPARE(process.awaitExitCode().value_or(-1), exitCode);
        // Help that was asked for belongs on standard output, and a refusal among the errors. The
        // message is looked for in just that one stream.
        const QByteArray said = exitCode == 0 ? process.output() : process.errors();
        QVERIFY2(said.contains(message.toUtf8()), said);
    }

    // Port 0 lets the system choose, so the line that the service prints is the one way to learn
    // the port. The test waits for the line break first, as the output may arrive in pieces. The
    // first capture is the whole address, which the app then uses, and the second is the port
    // alone, which the rival start needs.
    void theSandboxSaysWhereItServes()
    {
        ChildProcess service(program("pelora-sandbox"), {"--port", "0"});
        AWAIT(service.output().endsWith('\n'));
        const auto ready =
            QRegularExpression(R"(^ready (http://127\.0\.0\.1:(\d+)/)$)").match(service.output());
        QVERIFY2(ready.hasMatch(), service.output());

        TestApp app;
        app.envUrl = ready.captured(1);
        app.startAs("viewer");
        QVERIFY(URLManager::isLoggedIn());

        ChildProcess rival(program("pelora-sandbox"), {"--port", ready.captured(2)});
        QCOMPARE(rival.awaitExitCode(), 1);
        QVERIFY(rival.errors().contains("cannot listen on port"));
    }

    // An empty answer means that no server is started at all. In the others, `Content-Length` has
    // to match the body, 13 bytes for the page and 11 for the record; change them together.
    void anEnvironmentAddressThatGivesNoneIsNamed_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("why");

        QTest::newRow("nothing listens") << QByteArray() << "Connection refused";
        QTest::newRow("an error status") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
                                         << "server replied: Not Found";
        QTest::newRow("a web page") << QByteArray(
            "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 13\r\n\r\n<html></html>")
                                    << "the answer is not an environment";
        QTest::newRow("another service's record") << QByteArray(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"ok\":true}")
                                                  << "the answer is not an environment";
    }

    void anEnvironmentAddressThatGivesNoneIsNamed()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, why);
        QTcpServer server;
        if (!answer.isEmpty()) {
            QVERIFY(server.listen(QHostAddress::LocalHost));
            // The replies are sent from this thread's event loop, so the test may not block it
            // while `pelora` asks. The request is not read: its first bytes are enough to send the
            // prepared answer and close.
            connect(&server, &QTcpServer::newConnection, &server, [&] {
                QTcpSocket *socket = server.nextPendingConnection();
                connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
            });
        }
        const DesktopUser user;
        const QString envUrl =
            QString("http://127.0.0.1:%1/").arg(answer.isEmpty() ? freePort() : server.serverPort());
        Pelora pelora(user, envUrl);
        AWAIT(pelora.errors().contains('\n'));
        const QString line = pelora.complaints();
        // Only the two ends of the text are compared: the address that failed and the reason. What
        // stands between them is left open.
        QVERIFY2(line.startsWith("No environment from " + envUrl + "env/: ") && line.endsWith(why + '\n'),
                 qPrintable(line));
    }

    // The first start must have got as far as its link and pictures before the second begins. The
    // second then exits with success, and the session key from its launch address turns up in an
    // `info` request. The count of one for `env` shows that the second start did not fetch the
    // environment itself.
    void aSecondStartHandsItsLaunchAddressToTheFirst()
    {
        sandbox::Sandbox sandbox;
        const DesktopUser user;
        Pelora first(user, sandbox.envUrl());
        AWAIT(sandbox.route("link").count() == 1 && sandbox.route("picture").count() > 0);

        const QString key = sandbox.logIn("viewer");
        Pelora second(user, sandbox.envUrl(), {"pelora://open?sessKey=" + key});
        QVERIFY(second.succeeds());
        AWAIT_EQ(sandbox.route("info").lastFields()["sessKey"], Value(key));
        QCOMPARE(sandbox.route("env").count(), 1);
        QVERIFY(first.isRunning());
        QCOMPARE(first.complaints(), "");
        QCOMPARE(second.complaints(),
                 "pelora: Another pelora uses " + user.dataDirectory
                     + " and takes this start over; a second client needs a folder of its "
                       "own, given with --data-dir.\n");
        // A key that arrives in a launch address must not be left in a file, neither by the
        // process that hands it over nor by the one that takes it.
        QVERIFY(!user.hasOnDisk(key.toUtf8()));
    }

    // The folders are relative to the user's home, and `%1` in a refusal is filled with the full
    // path. The row names are compared in the test, so a renamed row must be renamed there too.
    void aDataFolderThatCannotKeepSecretsIsRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("under a plain file") << "file/data"
                                            << "Cannot make the data folder %1: Not a directory";
        QTest::newRow("a plain file") << "file"
                                      << "The data folder %1 is a file.";
        QTest::newRow("that others can write") << "shared"
                                               << "Others can write in the data folder %1.";
        QTest::newRow("another user's") << "theirs"
                                        << "The data folder %1 belongs to another user.";
        QTest::newRow("behind another user's link") << "link"
                                                    << "The data folder %1 is a link that another user made.";
        QTest::newRow("closed to writes") << "closed"
                                          << "Cannot write in the data folder %1: Permission denied";
    }

    // Every folder is made for every row, and the row only chooses which one `pelora` is given. A
    // `chown` that fails is accepted without root, since the rows that depend on it have been
    // skipped by then.
    void aDataFolderThatCannotKeepSecretsIsRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, refusal);
        const QString tag = QTest::currentDataTag();
        const bool isRoot = ::geteuid() == 0;
        if (!isRoot && (tag == "another user's" || tag == "behind another user's link"))
            QSKIP("Only root can give a folder to another user.");
        if (isRoot && tag == "closed to writes")
            QSKIP("Root may write in any folder.");

        sandbox::Sandbox sandbox;
        DesktopUser user;
        user.dataDirectory = user.home.filePath(folder);
        QFile(user.home.filePath("file")).open(QFile::WriteOnly);
        const QDir home(user.home.path());
        constexpr uid_t otherUser = 65534;
        home.mkdir("shared");
        // Each hexadecimal digit of Qt's permissions holds read 4, write 2 and execute 1, here for
        // the owner, the user, the group and others. `0x7777` thus opens the folder to everybody.
        // It is set afterwards because the umask would take bits away from a new folder.
        QFile::setPermissions(home.filePath("shared"), QFile::Permissions(0x7777));
        home.mkdir("theirs");
        QVERIFY(::chown(QFile::encodeName(home.filePath("theirs")), otherUser, otherUser) == 0 || !isRoot);
        // The target of the link belongs to the test's user and is closed to others, so that the
        // link's own owner is the one reason left to refuse it.
        home.mkdir("mine", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::link(home.filePath("mine"), home.filePath("link"));
        // `lchown` changes the link itself. `chown` would follow it and give `mine` away instead.
        QVERIFY(::lchown(QFile::encodeName(home.filePath("link")), otherUser, otherUser) == 0 || !isRoot);
        home.mkdir("closed", QFile::ReadOwner | QFile::ExeOwner);

        // Where another user may, he holds the folder as a first start of the app would, and waits for the
        // launch address of the next.
        std::optional<SingleInstance> other;
        QStringList handedOver;
        if (tag == "that others can write" || tag == "another user's") {
            other.emplace(user.dataDirectory);
            QCOMPARE(other->claim({}), SingleInstance::Outcome::First);
            connect(&*other, &SingleInstance::startedAgain, this,
                    [&](const QStringList &arguments) { handedOver += arguments; });
        }
        Pelora pelora(user, sandbox.envUrl(), {"pelora://open?sessKey=" + sandbox.logIn("viewer")});
        QCOMPARE(pelora.awaitExitCode(), 1);
        QCOMPARE(pelora.errors(), "pelora: " + refusal.arg(user.dataDirectory) + '\n');
        // The launch address holds a session key, so the folder must be judged before anything is
        // handed to whoever holds it. The `env` count of zero shows that the refusal also comes
        // before the first request.
        QCOMPARE(handedOver, QStringList());
        QCOMPARE(sandbox.route("env").count(), 0);
    }

    // Xvfb picks a free display and writes its number to descriptor 1, which is its standard
    // output. The line break shows that the number is complete: `99` becomes `:99`. The screen
    // test needs a new process because Qt takes its platform from the environment when the
    // application object is made.
    void escapeIsTheBackKeyFromTheFirstScreen()
    {
        // No window manager hands out the keyboard there: the pointer rests beside the window.
        ChildProcess screen("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        AWAIT(screen.output().endsWith('\n'));
        sandbox::Sandbox sandbox;
        const DesktopUser user;
        QProcessEnvironment environment = user.environment();
        environment.insert("DISPLAY", ':' + screen.output().trimmed());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("WAYLAND_DISPLAY");

        ChildProcess firstScreen(QCoreApplication::applicationFilePath(),
                                 {backKeyOption, sandbox.envUrl(), user.dataDirectory}, environment);
        QVERIFY2(firstScreen.succeeds(), firstScreen.output());
        screen.stop();
    }

    // Follows one sandbox through several clients on the same port. The first script starts it,
    // the later ones find it answering, and it has to outlive the first as long as another client
    // is there. The second and third get data folders of their own; `again` shares the first
    // one's, so it ends at once and says why.
    void theSandboxOfScriptsRunStaysUntilItsLastClientEnds()
    {
        const DesktopUser user;
        const quint16 port = freePort();
        Run first(user, port);
        QVERIFY2(first.awaitApp(), first.output() + first.errors());
        QVERIFY(first.output().contains("Started a sandbox at http://127.0.0.1:" + QByteArray::number(port)));
        // The build that runs the tests is up to date.
        QVERIFY2(!first.output().contains("Building"), first.output());
        QVERIFY(first.output().contains("Log in as caster to broadcast, and as viewer in a second client"));
        Run second(user, port, {"--data-dir", user.home.filePath("second")});
        QVERIFY2(second.awaitApp(), second.output() + second.errors());
        QVERIFY(second.output().contains("Using the sandbox that answers"));
        Run again(user, port);
        QVERIFY(again.succeeds());
        QVERIFY2(again.errors().contains("a folder of its own, given with --data-dir"), again.errors());

        first.stop();
        QVERIFY(answers(port));
        QVERIFY(second.isRunning());
        Run third(user, port, {"--data-dir", user.home.filePath("third")});
        QVERIFY2(third.awaitApp(), third.output() + third.errors());
        QVERIFY(third.output().contains("Using the sandbox that answers"));
        third.stop();
        second.stop();
        // The sandbox may need a moment to end after its last client, so the port is asked
        // repeatedly.
        AWAIT(!answers(port));

        std::optional<Run> afresh(std::in_place, user, port);
        QVERIFY2(afresh->awaitApp(), afresh->output() + afresh->errors());
        QVERIFY(afresh->output().contains("Started a sandbox"));
        qint64 app = 0;
        // The id has to be taken while the script lives, since it is found through the script's
        // list of children.
        AWAIT((app = afresh->appId()) != 0);

        // Killed, the script cannot end its app; the test does.
        afresh.reset();
        AWAIT(!runs(app));
        AWAIT(!answers(port));
    }

    // The counterpart to the test above: a sandbox that was running before the script must still
    // answer when the script's only client has ended.
    void scriptsRunLeavesASandboxThatItDidNotStart()
    {
        ChildProcess service(program("pelora-sandbox"), {"--port", "0"});
        AWAIT(service.output().endsWith('\n'));
        // The line begins with `ready ` and those six characters are cut off, as is the line
        // break, before the rest is read as an address.
        const quint16 port = QUrl(service.output().sliced(6).trimmed()).port();
        const DesktopUser user;
        Run run(user, port);
        QVERIFY2(run.awaitApp(), run.output() + run.errors());
        QVERIFY(run.output().contains("Using the sandbox that answers"));
        run.stop();
        QVERIFY(service.isRunning() && answers(port));
    }

    // The server accepts connections but sends no answer, so an open port alone must not be enough
    // for the script to take it for a sandbox.
    void scriptsRunTellsOfAPortThatAnotherProgramHolds()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost));
        const DesktopUser user;
        Run run(user, other.serverPort());
        QVERIFY(!run.succeeds());
        QVERIFY2(
            run.errors().contains("Another program holds port " + QByteArray::number(other.serverPort())),
            run.output() + run.errors());
        QVERIFY(!run.output().contains("Escape is the back key"));
    }

    // The first login comes from the `--log-in` child and the second from `pelora`, with nobody
    // typing, so the password has to come from what was kept between the two.
    void thePasswordSurvivesARestartAndIsInNoFile()
    {
        sandbox::Sandbox sandbox;
        sandbox.account("viewer").password = password;
        DesktopUser user;
        std::optional<DesktopSession> session(std::in_place, user);
        AWAIT(session->isReady());
        ChildProcess login(QCoreApplication::applicationFilePath(),
                           {loginOption, sandbox.envUrl(), user.dataDirectory}, user.environment());
        QVERIFY2(login.succeeds(), login.output());

        // `emplace` destroys the old session before it builds the new one, so the two do not
        // overlap.
        session.emplace(user);
        AWAIT(session->isReady());
        Pelora pelora(user, sandbox.envUrl());
        AWAIT_EQ(sandbox.route("login").count(), 2);
        QCOMPARE(sandbox.route("login").lastFields()["param[pw]"], Value(password));
        // Finding the user id shows that the login data was written and that the search works.
        // Without it, the missing password would prove little.
        QVERIFY(user.hasOnDisk("viewer") && !user.hasOnDisk(password.toUtf8()));
        QCOMPARE(pelora.complaints(), "");
    }

    void aKeyRingThatIsAwayAtTheStartPutsTheAutomaticLoginOffOnce_data()
    {
        QTest::addColumn<bool>("isLocked");
        QTest::newRow("a key ring that does not answer") << false;
        QTest::newRow("a locked key ring") << true;
    }

    // While the key ring is away, the app must still start, but without a second login request,
    // and must leave the stored login as it was. Once the key ring is back, the next start logs in
    // by itself, which brings the count from 1 to 2.
    void aKeyRingThatIsAwayAtTheStartPutsTheAutomaticLoginOffOnce()
    {
        QFETCH(bool, isLocked);
        sandbox::Sandbox sandbox;
        sandbox.account("viewer").password = password;
        DesktopUser user;
        std::optional<DesktopSession> session(std::in_place, user);
        AWAIT(session->isReady());
        ChildProcess login(QCoreApplication::applicationFilePath(),
                           {loginOption, sandbox.envUrl(), user.dataDirectory}, user.environment());
        QVERIFY2(login.succeeds(), login.output());
        // The login child has used the sandbox already, so a new start shows as a rise above this
        // count and not as any request at all.
        const int linksSoFar = sandbox.route("link").count();

        if (isLocked)
            QVERIFY(session->lockKeyRing());
        else
            session->freezeKeyRing();
        std::optional<Pelora> pelora(std::in_place, user, sandbox.envUrl());
        AWAIT(sandbox.route("link").count() > linksSoFar && sandbox.route("mediaLive").count() > 0);
        QCOMPARE(sandbox.route("login").count(), 1);
        pelora->stop();
        FakeKeyStore keys;
        const LocalStore store(user.dataDirectory, "nubix-loginData", keys);
        // Reads the login data after the app has stopped. Had the failed attempt cleared either
        // entry, the login would be lost for good and not just put off.
        QCOMPARE(store.get("autoLogin"), true);
        QVERIFY(!store.get("pw").isNull());

        // A new login to the desktop unlocks the key ring.
        if (isLocked)
            session.emplace(user);
        else
            session->thawKeyRing();
        AWAIT(session->isReady());
        pelora.emplace(user, sandbox.envUrl());
        AWAIT_EQ(sandbox.route("login").count(), 2);
        QCOMPARE(sandbox.route("login").lastFields()["param[pw]"], Value(password));
        QCOMPARE(pelora->complaints(), "");
    }
};

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    if (const QStringList arguments = application.arguments(); arguments.value(1) == loginOption) {
        FirstLogin login;
        login.envUrl = arguments.value(2);
        login.dataDirectory = arguments.value(3);
        // The arguments are not passed on, as Qt Test would take the option, the address and the
        // folder for its own. The result is zero if no check failed, and becomes the exit code
        // that the parent reads.
        return QTest::qExec(&login);
    }
    if (const QStringList arguments = application.arguments(); arguments.value(1) == backKeyOption) {
        FirstScreen firstScreen;
        firstScreen.envUrl = arguments.value(2);
        firstScreen.dataDirectory = arguments.value(3);
        return QTest::qExec(&firstScreen);
    }
    ProgramsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgramsTest.moc"
