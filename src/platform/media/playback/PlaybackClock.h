#pragma once

#include "platform/core/Clock.h"

#include <optional>

/// The playing position. It runs with the `Clock`, and the sound corrects it.
class PlaybackClock
{
public:
    using Duration = std::chrono::microseconds;

    Duration position() const { return m_position + (m_since ? Clock::now() - *m_since : 0ms); }
    bool isRunning() const { return m_since.has_value(); }

    void moveBy(Duration span) { m_position += span; }
    void setRunning(bool isRunning)
    {
        m_position = position();
        m_since = isRunning ? std::optional(Clock::now()) : std::nullopt;
    }

private:
    Duration m_position{};
    std::optional<Milliseconds> m_since;
};
