#pragma once

#include "platform/core/Clock.h"

/// Takes the place of the clock, so that a test can pass minutes in no time.
class TestClock : public Clock
{
public:
    /// A running clock also follows real time; a frozen one moves only by `advance`.
    enum class Mode { Running, Frozen };

    explicit TestClock(Mode mode = Mode::Frozen);

    void setMode(Mode mode);
    /// Jumps ahead, firing each timer on the way at its own time. The event loop does not run meanwhile.
    void advance(Milliseconds span);
    /// Jumps ahead as if the process had slept: a timer that has come due fires once, however often it
    /// repeats.
    void leap(Milliseconds span);

private:
    Milliseconds read() const override;

    Mode m_mode;
    Milliseconds m_time = steadyTime();
    Milliseconds m_runningSince = m_time;
};
