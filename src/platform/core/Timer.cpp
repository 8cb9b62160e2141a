/*
 * Keeps the running timers in a queue sorted by due time, with one Qt timer as the alarm for the
 * earliest. Scheduling at the front of the queue sets the alarm, which calls fireDueTimers; that
 * runs what is due and sets the alarm again. The queue holds bare pointers, so a timer must leave
 * it before it is destroyed.
 */
#include "platform/core/Timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

/// Counts the passes over the queue, so that a timer started by an action waits for the next one.
quint64 currentRound = 0;

class DelayedAction : public QObject
{
public:
    DelayedAction(Milliseconds delay, QObject *owner, std::function<void()> action)
        : QObject(owner)
        , m_timer([this, action = std::move(action)] {
            // Comes before the action, which may destroy the owner and this object with it.
            deleteLater();
            action();
        })
    {
        m_timer.startOnce(delay);
    }

private:
    Timer m_timer;
};

} // namespace

Timer::Timer(std::function<void()> action)
    : m_action(std::move(action))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::startOnce(Milliseconds delay)
{
    m_interval.reset();
    schedule(Clock::now() + delay);
}

void Timer::startRepeating(Milliseconds interval)
{
    m_interval = interval;
    schedule(Clock::now() + interval);
}

void Timer::stop()
{
    if (const auto place = std::exchange(m_place, std::nullopt))
        queue().erase(*place);
}

void Timer::after(Milliseconds delay, QObject *owner, std::function<void()> action)
{
    new DelayedAction(delay, owner, std::move(action));
}

std::optional<Milliseconds> Timer::nextDueTime()
{
    return queue().empty() ? std::nullopt : std::optional(queue().begin()->first);
}

void Timer::fireDueTimers()
{
    const Milliseconds now = Clock::now();
    const quint64 round = ++currentRound;
    while (!queue().empty()) {
        const auto [dueTime, timer] = *queue().begin();
        // A timer scheduled during this pass carries its round and ends the pass, so a zero delay
        // cannot loop here forever. Whatever is still due waits for the next alarm.
        if (dueTime > now || timer->m_round >= round)
            break;
        timer->stop();
        if (const auto interval = timer->m_interval) {
            // Keeps the beat, but does not make up for ticks that were missed.
            timer->schedule(dueTime + *interval > now ? dueTime + *interval : now + *interval);
        }
        // A copy, because the action may destroy the timer along with m_action.
        const auto action = timer->m_action;
        action();
    }
    wakeForNextTimer();
}

Timer::Queue &Timer::queue()
{
    static Queue timers;
    return timers;
}

void Timer::wakeForNextTimer()
{
    static QPointer<QTimer> alarm;
    const auto dueTime = nextDueTime();
    if (!dueTime || !qApp)
        return;
    if (!alarm) {
        alarm = new QTimer(qApp);
        alarm->setSingleShot(true);
        alarm->setTimerType(Qt::PreciseTimer);
        alarm->callOnTimeout(&Timer::fireDueTimers);
    }
    // An overdue timer gives zero. For one further off than an hour the alarm goes early, finds
    // nothing due and is set again.
    alarm->start(std::clamp<Milliseconds>(*dueTime - Clock::now(), 0ms, 1h));
}

void Timer::schedule(Milliseconds dueTime)
{
    stop();
    m_round = currentRound;
    m_place = queue().emplace(dueTime, this);
    if (m_place == queue().begin())
        wakeForNextTimer();
}
