#pragma once

#include "platform/core/Clock.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

/// A timer of the application thread that runs on the `Clock` and stops when it is destroyed.
/// Its action may restart, stop or destroy it.
class Timer
{
public:
    explicit Timer(std::function<void()> action);
    ~Timer();

    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    /// Both replace a run that is under way.
    void startOnce(Milliseconds delay);
    void startRepeating(Milliseconds interval);
    void stop();
    bool isRunning() const { return m_place.has_value(); }

    /// Runs the action once after the delay, unless its owner has gone by then.
    static void after(Milliseconds delay, QObject *owner, std::function<void()> action);

    /// For a clock that jumps: when the next timer is due, and a way to fire those that are.
    static std::optional<Milliseconds> nextDueTime();
    static void fireDueTimers();

private:
    using Queue = std::multimap<Milliseconds, Timer *>;

    static Queue &queue();
    static void wakeForNextTimer();
    void schedule(Milliseconds dueTime);

    std::function<void()> m_action;
    std::optional<Milliseconds> m_interval;
    std::optional<Queue::iterator> m_place;
    quint64 m_round = 0;
};
