/*
 * Checks how a Worker reuses threads and what its destructor does with jobs. Both tests end a
 * worker's life with an inner block and look at the effects after it.
 */
#include "platform/media/Worker.h"
#include "support/core/Testing.h"

namespace {

thread_local bool hasWorkedHere = false;

/// Runs one job on the worker, and says whether its thread had run one before.
bool hadWorkedOnThatThread(Worker &worker)
{
    std::optional<bool> hadWorked;
    // The flag exists once per thread, so exchanging it tells whether this thread, not this
    // worker, has run a job before.
    worker.run([] { return std::exchange(hasWorkedHere, true); }, [&](bool answer) { hadWorked = answer; });
    return waitUntil([&] { return hadWorked.has_value(); }) && *hadWorked;
}

} // namespace

class WorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void aWorkerTakesOverTheThreadOfOneThatHasGone()
    {
        {
            Worker first;
            Worker second;
            QVERIFY(!hadWorkedOnThatThread(first));
            QVERIFY(!hadWorkedOnThatThread(second));
        }
        Worker third;
        QVERIFY(hadWorkedOnThatThread(third));
    }

    void theDestructorWaitsForTheJobUnderWayAndDropsTheRest()
    {
        // The jobs hold references to these counters, so they are declared outside the block that
        // destroys the worker.
        std::atomic<int> started = 0;
        std::atomic<int> finished = 0;
        int completed = 0;
        {
            Worker worker;
            for (int job = 0; job < 3; ++job) {
                worker.run(
                    [&] {
                        ++started;
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        return ++finished;
                    },
                    [&](int) { ++completed; });
            }
            // Without this wait the destructor could drop all three jobs, and no job would be
            // under way.
            QVERIFY(waitUntil([&] { return started > 0; }));
        }
        QCOMPARE(started, finished);
        QVERIFY(finished < 3);
        // Turns the event loop, so that a completion still queued would show itself.
        settle();
        QCOMPARE(completed, 0);
    }
};

QTEST_GUILESS_MAIN(WorkerTest)
#include "WorkerTest.moc"
