/*
 * Checks the order in which timers fire and what happens to pending work when a timer or its owner
 * is destroyed. Most tests move a TestClock by hand, so minutes pass at once and the results are
 * exact. The last test has no such clock and waits for real time on the event loop.
 */
#include "platform/core/Timer.h"
#include "platform/core/Callback.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void firesInOrderAcrossAJump()
    {
        TestClock clock;
        QString log;
        Timer tick([&] { log += 't'; });
        Timer mute([&] { log += 'M'; });
        tick.startRepeating(2min);
        mute.startOnce(5min);

        clock.advance(5min - 1ms);
        QCOMPARE(log, "tt");
        // This jump ends at 8 minutes and must replay what fell due on the way in order: M at 5,
        // then t at 6 and 8.
        clock.advance(3min + 1ms);
        QCOMPARE(log, "ttMtt");
        QVERIFY(!mute.isRunning());
    }

    void anActionMayDestroyItsTimer()
    {
        TestClock clock;
        int ticks = 0;
        std::unique_ptr<Timer> timer;
        timer = std::make_unique<Timer>([&] {
            // The timer is destroyed while its own action runs, and the action still uses its
            // captures afterwards, so the callable has to outlive the timer until it returns.
            timer.reset();
            ++ticks;
        });
        timer->startRepeating(1s);
        clock.advance(5s);
        QCOMPARE(ticks, 1);
    }

    void actionsAndCallbacksGoWithTheirOwner()
    {
        TestClock clock;
        int calls = 0;
        auto owner = std::make_unique<QObject>();
        const Callback<int> callback(owner.get(), [&](int count) { calls += count; });
        Timer::after(1s, owner.get(), [&] { ++calls; });
        callback(10);

        owner.reset();
        // With the owner gone, neither this call nor the timer due after 1 s may count, so 10
        // remains and not 21.
        callback(10);
        clock.advance(2s);
        QCOMPARE(calls, 10);
    }

    void runsOnTheEventLoop()
    {
        int ticks = 0;
        Timer late([] { QFAIL("fired early"); });
        Timer timer([&] { ++ticks; });
        late.startOnce(1h);
        timer.startRepeating(1ms);
        AWAIT(ticks >= 3);
    }
};

QTEST_GUILESS_MAIN(TimerTest)
#include "TimerTest.moc"
