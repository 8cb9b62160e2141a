#pragma once

#include "platform/core/Clock.h"

#include <deque>
#include <optional>

/// Where in its sound a speaker is, from what it says of itself. A speaker may say that it has played less
/// than it has, by tens of milliseconds and for seconds on end, but never more; so the furthest that its
/// readings have reached of late, carried forward to the present, is what is being heard.
class HeardPosition
{
public:
    using Duration = std::chrono::microseconds;

    /// Takes what the speaker says now, and gives what is heard.
    Duration read(Duration reading);
    /// What was read no longer holds, as the speaker was paused, or its sound cut or padded; it starts anew.
    void forget()
    {
        m_leads.clear();
        m_firstReadTime.reset();
    }

private:
    /// How far readings are ahead of the `Clock`, with only those that are ahead of all later ones.
    struct Lead {
        Milliseconds expiry;
        Duration lead;
    };
    std::deque<Lead> m_leads;
    /// Since it last started anew.
    std::optional<Milliseconds> m_firstReadTime;
};
