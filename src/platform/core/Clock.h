#pragma once

#include <chrono>

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// The one source of time on the application thread: every `Timer` runs on it. It is the machine's steady
/// clock unless an object of a subclass exists, which then takes its place for as long as it lives.
class Clock
{
public:
    /// Time since an arbitrary start.
    static Milliseconds now();

    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

protected:
    Clock();
    virtual ~Clock();

    virtual Milliseconds read() const = 0;
    static Milliseconds steadyTime();
};
