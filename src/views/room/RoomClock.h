#pragma once

#include "platform/core/Timer.h"

/// Counts the seconds for which the room's player has been playing.
class RoomClock : public QObject
{
    Q_OBJECT

public:
    /// Counts from 0, unless the clock is running.
    void setProgressTimer();
    void stopProgressTimer() { m_timer.stop(); }

    /// The count as "00:05:12". It stays when the clock stops.
    QString playingTime() const { return clockTime(m_count); }

    static QString clockTime(std::chrono::seconds time);
    /// As `clockTime`, but without the hours while they are 0.
    static QString vodTime(std::chrono::seconds time);

signals:
    void ticked(std::chrono::seconds count);

private:
    std::chrono::seconds m_count = 0s;
    Timer m_timer{[this] { emit ticked(++m_count); }};
};
