/*
 * Turns the event loop on the test's own thread until something holds. `waitUntil` does the
 * looping, `expect` adds the failure of the test, and `longestTurnUntil` measures the turns during
 * such a wait. `settle` instead makes a fixed number of passes and checks nothing.
 */
#include "support/core/Testing.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // Wakes the loop for conditions that change outside it, in a thread or another process.
    QTimer heartbeat;
    heartbeat.start(5);
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // Comes after the condition, so one that already holds succeeds even with a time-out of 0.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `processEvents` leaves deferred deletions alone here, so without this line an object
        // given to `deleteLater` would outlive the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool expect(const std::function<bool()> &condition, const QString &description)
{
    if (QTest::currentTestFailed())
        return false;
    if (waitUntil(condition))
        return true;
    QTest::qFail(qUtf8Printable("Waited in vain until " + description), __FILE__, __LINE__);
    return false;
}

std::chrono::milliseconds longestTurnUntil(const std::function<bool()> &condition)
{
    QElapsedTimer sinceTurn;
    qint64 longestMs = 0;
    QTimer everyTurn;
    // A timer of 0 ms fires on each turn of the loop, so the time between two firings is the
    // length of a turn.
    QObject::connect(&everyTurn, &QTimer::timeout,
                     [&] { longestMs = std::max(longestMs, sinceTurn.restart()); });
    sinceTurn.start();
    everyTurn.start(0);
    expect(condition, "the change has been taken in");
    // Counts the last turn too, which no firing has closed: turns of 3 and 40 ms and an open one
    // of 12 give 40.
    return std::chrono::milliseconds(std::max(longestMs, sinceTurn.elapsed()));
}

void settle()
{
    // Each pass may queue more: a page change posts its work, and that posts deletions.
    constexpr int passes = 4;
    for (int pass = 0; pass < passes; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
