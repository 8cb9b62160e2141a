#include "platform/media/playback/HeardPosition.h"

#include <algorithm>

namespace {

/// How long a reading is believed for at most. Past it, a speaker that plays slower than the `Clock` has
/// moved on.
constexpr Milliseconds memory = 30s;
/// A sound server learns its own latency only once it plays, so what it says at first may run ahead: a
/// reading is believed for as long as the speaker had been read before it, and for this long at least.
constexpr Milliseconds shortestMemory = 1s;
/// A reading that lags by more than this says that the sound has moved, not that the speaker was slow to
/// tell.
constexpr Milliseconds longestLag = 60ms;

} // namespace

HeardPosition::Duration HeardPosition::read(Duration reading)
{
    const Milliseconds now = Clock::now();
    const Duration lead = reading - now;
    if (!m_firstReadTime)
        m_firstReadTime = now;
    while (!m_leads.empty() && m_leads.front().expiry < now)
        m_leads.pop_front();
    if (!m_leads.empty() && m_leads.front().lead - lead > longestLag)
        m_leads.clear();
    while (!m_leads.empty() && m_leads.back().lead <= lead)
        m_leads.pop_back();
    m_leads.push_back({now + std::clamp(now - *m_firstReadTime, shortestMemory, memory), lead});
    return m_leads.front().lead + now;
}
