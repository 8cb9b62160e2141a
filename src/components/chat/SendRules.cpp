/*
 * Tests the restrictions from the widest to the narrowest and returns the notice of the first that
 * applies.
 */
#include "components/chat/SendRules.h"

#include "components/chat/ChatRecords.h"

void SendRules::start()
{
    casterFreeze = adminFreeze = isMute = false;
    m_floodGuard.start();
}

Value SendRules::refusalFor(Sender sender)
{
    if (adminFreeze)
        return ChatRecords::localLine("adminFreeze", true);
    if (casterFreeze && sender != Sender::Caster)
        return ChatRecords::localLine("freeze", true);
    if (isMute)
        return ChatRecords::localLine("mute");
    // Tested last, so that a line refused above does not count as an attempt.
    if (sender == Sender::Viewer && !m_floodGuard.admitLine())
        return ChatRecords::localLine("repeat");
    return {};
}
