#pragma once

#include "platform/core/Timer.h"

/// Lets five lines through in each fixed window of nine seconds. A sixth bans the sender for half a minute.
class FloodGuard
{
public:
    void start();
    void stop();
    /// Counts an attempt, and says whether it may go out.
    bool admitLine();

private:
    int m_chatCount = 0;
    /// False while a ban runs.
    bool m_chatDelay = true;
    Timer m_paperTimer{[this] { m_chatCount = 0; }};
    Timer m_banTimer{[this] { m_chatDelay = true; }};
};
