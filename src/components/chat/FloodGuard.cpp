/*
 * Admits five lines to a count and refuses the sixth, which starts a 30-second ban timer.
 */
#include "components/chat/FloodGuard.h"

namespace {

constexpr int linesPerWindow = 5;
constexpr auto windowLength = 9s;
constexpr auto banLength = 30s;

} // namespace

void FloodGuard::start()
{
    m_chatCount = 0;
    m_chatDelay = true;
    m_banTimer.stop();
    m_paperTimer.startRepeating(windowLength);
}

void FloodGuard::stop()
{
    m_paperTimer.stop();
    m_banTimer.stop();
}

bool FloodGuard::admitLine()
{
    // During a ban the count stands still, so refused lines do not restart the timer.
    if (m_chatDelay && ++m_chatCount > linesPerWindow) {
        m_chatDelay = false;
        m_banTimer.startOnce(banLength);
    }
    return m_chatDelay;
}
