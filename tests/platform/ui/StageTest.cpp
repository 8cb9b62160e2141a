/*
 * Checks which pages of a tab navigator are alive, how far the stage follows a turning device, and
 * how a picture cache queues, delivers and drops pictures. Pages write into a log shared with the
 * test, and page changes take effect when the event loop runs, so a few in a row count by their
 * result. The picture test holds the server's answers back and lets them go step by step.
 */
#include "platform/ui/Stage.h"
#include "platform/ui/TabNavigator.h"
#include "sandbox/Sandbox.h"
#include "support/core/Testing.h"
#include "support/device/FakeDevice.h"

// The values are letters, so a page can turn its id into its name in the log.
enum class PageId : int { A = 'A', B, C, Room = 'R' };

/// Writes its life into a log: "+A" when made, "A" when shown, "-A" when dropped.
class LoggingPage : public Page
{
public:
    LoggingPage(PageId id, PageStack &stack, QStringList &log)
        : Page(stack, Frame::WithTabBar)
        , m_name(char(id))
        , m_log(log)
    {
        m_log << '+' + m_name;
    }

    void activated() override { m_log << m_name; }
    void removing() override { m_log << '-' + m_name; }
    bool livesWhileCovered() const override { return m_name == "R"; }

private:
    QString m_name;
    QStringList &m_log;
};

class StageTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesLiveOnlyWhileTheyShow()
    {
        QStringList log;
        // Lets pending changes happen, then takes the log and empties it, so each comparison sees
        // just what came since the last one.
        const auto story = [&] {
            settle();
            return std::exchange(log, {}).join(' ');
        };
        TabNavigator tabs(
            {PageId::A, PageId::B},
            [&](PageId id, PageStack &stack, auto &) { return new LoggingPage(id, stack, log); },
            [](int) { return true; });
        PageStack &first = tabs.stack(0);
        QCOMPARE(story(), "+A A");

        // Pushed and popped before events run, and pushed in a tab that is not shown: neither
        // makes a page.
        first.pushView(PageId::C);
        first.popView();
        tabs.stack(1).pushView(PageId::C);
        QCOMPARE(story(), "");

        first.pushView(PageId::Room);
        QVERIFY(log.isEmpty());
        QCOMPARE(story(), "-A +R R");
        const Page *room = tabs.activePage();

        // The tab's top page is made on its first showing, while B beneath it never is. Room is
        // hidden without being dropped.
        tabs.setSelectedIndex(1);
        QCOMPARE(story(), "+C C");
        tabs.setSelectedIndex(0);
        QCOMPARE(story(), "-C R");

        first.pushView(PageId::B);
        QCOMPARE(story(), "+B B");
        first.removeView(room);
        QCOMPARE(story(), "-R");
        // The stack holds A and B by now. The first pop uncovers A, and the second meets the root
        // page, which stays.
        first.popView();
        first.popView();
        QCOMPARE(story(), "-B +A A");
    }

    void turnsOnlyAsFarAsItIsAllowed()
    {
        FakeDevice device({});
        Stage stage;
        stage.setScreen({1080, 1920}, 75);
        device.turn(Orientation::RotatedLeft);
        QCOMPARE(stage.size(), QSize(1080, 1920));

        stage.setAutoOrients(true);
        stage.setAspectRatio(Stage::AspectRatio::Landscape);
        QCOMPARE(stage.size(), QSize(1920, 1080));
        device.turn(Orientation::RotatedLeft);
        device.turn(Orientation::Upright);
        // Landscape is demanded, so the turn to upright changes nothing on the screen.
        QCOMPARE(device.shownOrientation, Orientation::RotatedLeft);

        stage.setAspectRatio(Stage::AspectRatio::Any);
        connect(&stage, &Stage::orientationChanging, [](bool *isCancelled) { *isCancelled = true; });
        device.turn(Orientation::Upright);
        QVERIFY(stage.isLandscape());
        // Goes through although the handler above cancels every turn it is asked about.
        stage.lockToPortrait();
        QCOMPARE(device.shownOrientation, Orientation::Upright);
    }

    void picturesComeInTurnAtTheSizeAskedForAndAreKeptWithinBounds()
    {
        sandbox::Sandbox service;
        sandbox::Route &route = service.route("picture");
        PictureLoader loader;
        PictureCache &cache = loader.cache("rows");
        const QSize size(40, 40);
        cache.setMaxActiveRequests(1);
        // Equals 6400, the bytes of one 40 by 40 picture at four bytes a pixel, so a second
        // picture pushes the first out.
        cache.setCapacity(size.width() * size.height() * 4);

        QList<QImage> pictures;
        const auto load = [&](const QString &address, QObject *owner) {
            cache.load({address, size, 10}, {owner, [&](const QImage &picture) { pictures << picture; }});
        };
        const QString address = service.envUrl() + "picture/thumbnail/" + sandbox::Live::free;
        auto scrolledAway = std::make_unique<QObject>();
        route.hold();
        load(address + "?1", this);
        load(address + "?2", scrolledAway.get());
        load("file:///etc/hostname", this);
        load(address + "?3", this);
        AWAIT_EQ(route.heldCount(), 1);
        // Its request is still queued behind the first, so it is dropped unsent. With the file
        // address refused as well, the server sees two requests, not four.
        scrolledAway.reset();
        route.releaseOne();
        AWAIT(pictures.size() == 1 && route.heldCount() == 1);
        route.release();
        AWAIT_EQ(pictures.size(), 2);
        QCOMPARE(route.count(), 2);
        QCOMPARE(pictures[0].size(), size);
        QVERIFY(qAlpha(pictures[0].pixel(0, 0)) == 0 && qAlpha(pictures[0].pixel(20, 20)) == 255);

        // Still cached, so the picture is there when load returns. The one after it was pushed out
        // and costs a third request.
        load(address + "?3", this);
        QCOMPARE(pictures.size(), 3);
        load(address + "?1", this);
        AWAIT_EQ(route.count(), 3);
    }
};

QTEST_MAIN(StageTest)
#include "StageTest.moc"
