/*
 * Exercises the desktop device with real windows, a private D-Bus and small scripts in place of
 * xdg-open. Most tests create a Desk, which joins a device to a window, then act on the window or
 * the device and compare the signals that come out. The bus address has to be in the environment
 * before anything touches the session bus, so it is set once ahead of all tests. Tests that
 * replace PATH put it back themselves, because the whole process shares it.
 */
#include "platform/device/DesktopDevice.h"
#include "support/core/Testing.h"
#include "support/device/PrivateBus.h"

#include <QDBusConnection>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

struct KeyWindow : QWindow {
    // Holds the key presses that got through to the window, so a test can tell which ones the
    // device kept for itself.
    QList<int> keys;

    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

struct Desk {
    DesktopDevice device{{.id = "kr.pelora.test"}, {}};
    // Declared after the device, so it is destroyed before the device that adopted it.
    KeyWindow window;

    Desk()
    {
        device.adoptWindow(&window);
        window.show();
    }
};

// Plays the desktop's screen saver service on the private bus and notes who asked it to hold off.
// The class info sets the interface name under which its slots are exported.
class ScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList inhibitors;

public slots:
    uint Inhibit(const QString &application, const QString & /*reason*/)
    {
        inhibitors << application;
        return 1;
    }
};

} // namespace

class DesktopDeviceTest : public QObject
{
    Q_OBJECT

    PrivateBus m_bus;

private slots:
    // The address is read once, when the process first uses any bus.
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8()); }

    void theWindowIsAPhoneThatTurnsOnlyWhenTheApplicationAgrees()
    {
        Desk desk;
        const QSize upright = desk.window.size();
        QVERIFY(upright.height() < desk.window.screen()->availableSize().height());
        // The same integer arithmetic as the expected width: a height of 800 gives 800 * 9 / 16 =
        // 450.
        QCOMPARE(upright.width(), upright.height() * 9 / 16);
        QList<Orientation> turns;
        connect(&desk.device, &Device::turned, [&](Orientation orientation) { turns << orientation; });

        // Ctrl+R merely asks for a turn. The window keeps its size until the application answers
        // with showAs.
        QTest::keyClick(&desk.window, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(&desk.window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(desk.window.size(), upright);
        desk.device.showAs(Orientation::RotatedRight);
        // Both sideways orientations have the same size, so going from one to the other must not
        // swap width and height again.
        desk.device.showAs(Orientation::RotatedLeft);
        AWAIT_EQ(desk.window.size(), upright.transposed());
        QTest::keyClick(&desk.window, Qt::Key_R, Qt::ControlModifier);
        // The next turn follows from the orientation last shown, not from the one last asked for.
        // Both early presses therefore ask for RotatedRight, and the press after RotatedLeft asks
        // for Upright.
        QCOMPARE(turns, (QList{Orientation::RotatedRight, Orientation::RotatedRight, Orientation::Upright}));

        // A size that the user chose survives a turn with its sides swapped: 640 by 300 becomes
        // 300 by 640.
        desk.window.resize(640, 300);
        AWAIT_EQ(desk.window.size(), QSize(640, 300));
        desk.device.showAs(Orientation::Upright);
        AWAIT_EQ(desk.window.size(), QSize(300, 640));
    }

    void escapeIsTheBackKeyAndTypingIsLeftAlone()
    {
        Desk desk;
        const QSignalSpy back(&desk.device, &Device::backKeyPressed);
        QTest::keyClick(&desk.window, Qt::Key_Escape);
        // The last argument marks this as the auto-repeat of a held key. It must neither count as
        // a second back press nor reach the window.
        QKeyEvent heldDown(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {}, true);
        QCoreApplication::sendEvent(&desk.window, &heldDown);
        // Without Ctrl, R is ordinary typing and goes to the window.
        QTest::keyClick(&desk.window, Qt::Key_R);

        QCOMPARE(back.size(), 1);
        QCOMPARE(desk.window.keys, QList<int>{Qt::Key_R});
    }

    void minimisingAloneIsTheBackgroundAndALaunchEndsIt()
    {
        Desk desk;
        QStringList log;
        connect(&desk.device, &Device::wentToBackground, [&] { log << "background"; });
        connect(&desk.device, &Device::cameToForeground, [&] { log << "foreground"; });
        connect(&desk.device, &Device::launched, [&](const QStringList &arguments) { log << arguments; });

        // Losing the focus to another window, or being maximised, must not count as going to the
        // background.
        QWindow other;
        other.show();
        other.requestActivate();
        AWAIT(other.isActive());
        desk.window.showMaximized();
        settle();
        QCOMPARE(log, QStringList());

        desk.window.showMinimized();
        settle();
        desk.device.launch({"pelora://open"});
        // The launch is not announced from within the call. The window has to come to the
        // foreground first, so that the application hears of the arguments after cameToForeground.
        QVERIFY(!log.contains("pelora://open"));
        settle();
        QCOMPARE(log, (QStringList{"background", "foreground", "pelora://open"}));
    }

    void closingTheWindowIsLeftToTheApplication()
    {
        Desk desk;
        const QSignalSpy closeRequests(&desk.device, &Device::closeRequested);
        desk.window.close();
        QCOMPARE(closeRequests.size(), 1);
        QVERIFY(desk.window.isVisible());
    }

    void onlyAnotherConnectionIsANetworkChange()
    {
        using enum QNetworkInformation::Reachability;
        using Medium = NetworkWatcher::Medium;
        NetworkWatcher network;
        // Sets the starting point before the signal is connected, so it does not appear in the
        // log.
        network.update(Online, Medium::WiFi);
        QStringList log;
        connect(&network, &NetworkWatcher::changed,
                [&] { log << (network.connection().isActive ? network.connection().name : "none"); });

        // Reachability falls from Online to Site, but the connection is still the same Wi-Fi, so
        // nothing is reported.
        network.update(Site, Medium::WiFi);
        network.update(Online, Medium::WiFi);
        network.update(Online, Medium::Cellular);
        network.update(Disconnected, Medium::Cellular);
        // Still no connection, so a different medium makes no second "none".
        network.update(Disconnected, Medium::Unknown);
        // Ethernet goes by the name "wifi".
        network.update(Online, Medium::Ethernet);
        QCOMPARE(log, (QStringList{"mobile", "none", "wifi"}));
    }

    void opensOnlyWebAndStoreAddresses()
    {
        const QTemporaryDir tools;
        QFile opener(tools.filePath("xdg-open"));
        QVERIFY(opener.open(QFile::WriteOnly, QFile::ReadOwner | QFile::ExeOwner));
        // The script appends its first argument to a log beside itself, one line for each address
        // that was let through.
        opener.write("#!/bin/sh\necho \"$1\" >> \"$0.log\"\n");
        // The script has to be written out and closed before it can be run.
        opener.close();
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools.path()));
        Desk desk;
        for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "",
                                    "https://pelora.example/?sessKey=a%26b&device[type]=android"})
            desk.device.openUrl(address);
        // The program must have been looked up by now, because PATH is restored before the script
        // is known to have finished.
        qputenv("PATH", path);

        // Just the web address arrives, with its escapes and brackets exactly as given.
        AWAIT_EQ(desk.device.readFile(tools.filePath("xdg-open.log")).value_or(""),
                 "https://pelora.example/?sessKey=a%26b&device[type]=android\n");
    }

    void anAddressThatNoBrowserTakesIsToldAndWrittenOut_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::newRow("no xdg-open") << QByteArray();
        QTest::newRow("xdg-open that finds no browser") << QByteArray("#!/bin/sh\nexit 3\n");
        QTest::newRow("xdg-open that crashes") << QByteArray("#!/bin/sh\nkill -SEGV $$\n");
    }

    void anAddressThatNoBrowserTakesIsToldAndWrittenOut()
    {
        QFETCH(QByteArray, opener);
        const QTemporaryDir tools;
        // The file is closed at the end of this block, which also writes out its contents before
        // openUrl runs it.
        if (!opener.isEmpty()) {
            QFile file(tools.filePath("xdg-open"));
            QVERIFY(file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::ExeOwner));
            file.write(opener);
        }
        const QByteArray path = qgetenv("PATH");
        // PATH holds the temporary directory alone, so an xdg-open installed on the machine cannot
        // be found.
        qputenv("PATH", QFile::encodeName(tools.path()));
        const QString address = "https://pelora.example/page/storeCoin?sessKey=a%26b";
        DesktopDevice device({.id = "kr.pelora.test"}, {});
        const QSignalSpy unavailable(&device, &Device::browserUnavailable);
        // Has to come before openUrl. It also makes the test fail if the warning does not appear.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable("No browser could open this address, so open it yourself: " + address));
        device.openUrl(address);
        qputenv("PATH", path);

        AWAIT_EQ(unavailable.size(), 1);
        QCOMPARE(unavailable.first().first(), address);
    }

    void holdsOffTheScreenSaver()
    {
        ScreenSaver screenSaver;
        // A second connection under its own name acts as the desktop, apart from the session
        // connection of this process.
        QDBusConnection desktop = QDBusConnection::connectToBus(m_bus.address(), "desktop");
        QVERIFY(desktop.registerObject("/org/freedesktop/ScreenSaver", &screenSaver,
                                       QDBusConnection::ExportAllSlots));
        // The name is claimed after the object is registered, so whoever finds the service also
        // finds the object.
        QVERIFY(desktop.registerService("org.freedesktop.ScreenSaver"));

        Desk desk;
        desk.device.keepScreenAwake();
        AWAIT_EQ(screenSaver.inhibitors, QStringList{"kr.pelora.test"});
    }
};

QTEST_MAIN(DesktopDeviceTest)
#include "DesktopDeviceTest.moc"
