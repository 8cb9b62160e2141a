/*
 * Writes the staff's messages, switches and orders into the shared objects of a ChatRoom. Messages
 * go through addLine like typed ones, switches are named slots of the chat object, and orders
 * change a participant's record in the list object. Nothing here takes a seat away or ends a
 * broadcast.
 */
#include "sandbox/chat/Administrator.h"

#include "platform/core/Base64.h"

namespace sandbox {

namespace {

Value lineOf(const QString &text)
{
    return Value::record({
        {"id", "admin"},
        {"nickName", "운영자"},
        {"msg", Base64::encode(text)},
        {"action", "msg"},
        {"base64YN", "Y"},
    });
}

// On and off go to the same slot, so lifting a freeze stores the value false and does not remove
// the slot.
Value switchedTo(bool isOn)
{
    return Value::record({{"action", "admin"}, {"value", isOn}});
}

} // namespace

Administrator::Administrator(ChatRoom &room)
    : m_room(room)
{
}

void Administrator::say(const QString &text) const
{
    m_room.addLine(lineOf(text));
}

void Administrator::tellCaster(const QString &text) const
{
    m_room.addLine(lineOf(text).with({{"msgTarget", "caster"}}));
}

void Administrator::freeze(bool isFrozen) const
{
    m_room.setChatSlot("adminFreeze", switchedTo(isFrozen));
}

void Administrator::blind(bool isBlinded) const
{
    m_room.setChatSlot("adminBlind", switchedTo(isBlinded));
}

void Administrator::stop() const
{
    m_room.setChatSlot("castStop", switchedTo(true));
}

void Administrator::flick() const
{
    m_room.setChatSlot("channelFlick", switchedTo(true));
}

void Administrator::order(const QString &id, const QString &action) const
{
    // Starts from the present record, so that the participant's other fields stay beside the new
    // action.
    m_room.setMember(id, m_room.member(id).with({{"action", action}}));
}

} // namespace sandbox
