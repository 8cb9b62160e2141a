/*
 * Restarts the room's count of seconds and writes such counts as clock text.
 */
#include "views/room/RoomClock.h"

namespace {

template<typename Duration>
QString twoDigits(Duration part)
{
    return QString::number(part.count()).rightJustified(2, '0');
}

} // namespace

void RoomClock::setProgressTimer()
{
    if (m_timer.isRunning())
        return;
    m_count = 0s;
    m_timer.startRepeating(1s);
}

QString RoomClock::clockTime(std::chrono::seconds time)
{
    const std::chrono::hh_mm_ss parts(time);
    return twoDigits(parts.hours()) + ':' + twoDigits(parts.minutes()) + ':' + twoDigits(parts.seconds());
}

QString RoomClock::vodTime(std::chrono::seconds time)
{
    // Section 1 onward leaves out the hours: 312 seconds give "05:12", but 3600 give "01:00:00".
    return clockTime(time).section(':', time < 1h ? 1 : 0);
}
