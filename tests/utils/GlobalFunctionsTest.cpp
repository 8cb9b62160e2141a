/*
 * Checks how screen sizes and lengths are scaled, how the user link is completed and which
 * addresses are opened. The code under test keeps its state in static members, so each test sets
 * those that it depends on. A fake device supplies the display and records the opened addresses.
 */
#include "utils/GlobalFunctions.h"
#include "configure/Config.h"
#include "services/Services.h"
#include "support/core/Testing.h"
#include "support/device/FakeDevice.h"
#include "utils/GlobalVars.h"
#include "utils/URLManager.h"

class GlobalFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected size is the pixels times 480 over a density step: 480 x 800 at 200 dpi counts
    // as 240 and doubles to 960 x 1600. The status bar follows the width: 75 * 960 / 1080 = 66.7,
    // cut to 66.
    void scalesTheScreen_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<int>("statusBar");

        QTest::newRow("reference") << QSize(1080, 1920) << 480 << QSize(1080, 1920) << 75;
        QTest::newRow("same shape") << QSize(720, 1280) << 320 << QSize(1080, 1920) << 75;
        QTest::newRow("560 is 480") << QSize(1440, 2560) << 560 << QSize(1440, 2560) << 100;
        QTest::newRow("561 is 640") << QSize(1440, 2560) << 561 << QSize(1080, 1920) << 75;
        QTest::newRow("wider") << QSize(768, 1280) << 320 << QSize(1152, 1920) << 80;
        QTest::newRow("200 is 240") << QSize(480, 800) << 200 << QSize(960, 1600) << 66;
        QTest::newRow("199 is 160") << QSize(360, 640) << 199 << QSize(1080, 1920) << 75;
    }

    void scalesTheScreen()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, dpi);
        FakeDevice device({});
        device.display = {double(dpi), pixels};
        // Set anew for each row, because the call replaces it with the scaled height, which would
        // otherwise be the next row's start.
        Config::STATUS_BAR_HEIGHT = 75;

        GlobalFunctions::setModifyLength();
        QTEST(QSize(GlobalFunctions::APPLICATION_X, GlobalFunctions::APPLICATION_Y), "logical");
        QTEST(Config::STATUS_BAR_HEIGHT, "statusBar");
    }

    void aLengthScalesByTheRawDensity()
    {
        FakeDevice device({});
        device.display = {400, {1080, 2400}};
        // Here 400 dpi is not moved to a step: 1080 x 2400 times 480 / 400 is 1296 x 2880, which
        // is 1.2 times the reference width of 1080 and 1.5 times the height of 1920.
        QCOMPARE(GlobalFunctions::getModifyLength(100), 120.0);
        QCOMPARE(GlobalFunctions::getModifyLength(100, GlobalFunctions::Axis::y), 150.0);
    }

    void aSessionKeyCannotAddToALink()
    {
        const Services services("");
        GlobalVars::DEVICE_TYPE = "android";
        GlobalVars::DEVICE_VERSION = "1.0";
        // The link already has a key and a device type, which have to be replaced and not
        // repeated.
        URLManager::link_data = Value::record({{"userInfo", "http://a/me?sessKey=old&device[type]=x"}});
        // Unescaped, "&b=1" would become a parameter of its own and "#" would cut the link off.
        // The expected text escapes these, the space and the line break, but leaves "+", "/" and
        // "=".
        URLManager::common_data = Value::record({{"sessKey", "a+/=&b=1#c d\n"}});

        GlobalFunctions::setLinkURL();
        QCOMPARE(URLManager::link_data["userInfo"].toText(),
                 "http://a/me?sessKey=a+/=%26b=1%23c%20d%0A&device[type]=android&device[version]=1.0");
    }

    void onlyWebAndStoreAddressesOpen()
    {
        FakeDevice device({});
        const Services services("");
        // There is no address for the notice yet, so this must open nothing, now or later.
        URLManager::openPage("notice");
        URLManager::link_data = Value::record(
            {{"pageNotice", "https://a/notice"}, {"userInfo", "file:///etc/passwd"}, {"userJoin", "--help"}});

        // One web address, one of a local file, one that looks like a command-line option, and one
        // key that has no entry.
        for (const char *key : {"notice", "userInfo", "userJoin", "storeCoin"})
            URLManager::openPage(key);
        // Compares the whole list, so a single address too many fails as well.
        QCOMPARE(device.openedUrls, {QUrl("https://a/notice")});
    }
};

// Runs without a GUI application, as no test here shows a window.
QTEST_GUILESS_MAIN(GlobalFunctionsTest)
#include "GlobalFunctionsTest.moc"
