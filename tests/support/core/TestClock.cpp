/*
 * Keeps a base time, to which a running clock adds the steady time since `m_runningSince`.
 * `advance` freezes the clock, steps from one due timer to the next and restores the mode.
 */
#include "support/core/TestClock.h"

#include "platform/core/Timer.h"

TestClock::TestClock(Mode mode)
    : m_mode(mode)
{
}

void TestClock::setMode(Mode mode)
{
    // Must be read under the old mode, before the fields that `read` uses change.
    m_time = read();
    m_runningSince = steadyTime();
    m_mode = mode;
}

void TestClock::advance(Milliseconds span)
{
    const Mode mode = m_mode;
    setMode(Mode::Frozen);
    const Milliseconds end = m_time + span;
    for (auto dueTime = Timer::nextDueTime(); dueTime && *dueTime <= end; dueTime = Timer::nextDueTime()) {
        // Never turns time back for an overdue timer: from 100 with a span of 50, timers due at 90
        // and 120 fire at 100 and 120, and the clock ends at 150.
        m_time = std::max(m_time, *dueTime);
        Timer::fireDueTimers();
    }
    m_time = end;
    setMode(mode);
    Timer::fireDueTimers();
}

void TestClock::leap(Milliseconds span)
{
    m_time += span;
    Timer::fireDueTimers();
}

Milliseconds TestClock::read() const
{
    return m_mode == Mode::Frozen ? m_time : m_time + steadyTime() - m_runningSince;
}
