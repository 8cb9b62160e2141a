#include "platform/media/playback/HeardPosition.h"

namespace {

/// How long a reading is believed for. Past it, a speaker that plays slower than the `Clock` has moved on.
constexpr Milliseconds memory = 30s;
/// A reading that lags by more than this says that the sound has moved, not that the speaker was slow to
/// tell.
constexpr Milliseconds longestLag = 60ms;

} // namespace

HeardPosition::Duration HeardPosition::read(Duration reading)
{
    const Milliseconds now = Clock::now();
    const Duration lead = reading - now;
    while (!m_leads.empty() && m_leads.front().time < now - memory)
        m_leads.pop_front();
    if (!m_leads.empty() && m_leads.front().lead - lead > longestLag)
        m_leads.clear();
    while (!m_leads.empty() && m_leads.back().lead <= lead)
        m_leads.pop_back();
    m_leads.push_back({now, lead});
    return m_leads.front().lead + now;
}
