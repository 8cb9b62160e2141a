#pragma once

#include "sandbox/chat/ChatRoom.h"

namespace sandbox {

/// What the service's staff can do to a room.
class Administrator
{
public:
    explicit Administrator(ChatRoom &room);

    void say(const QString &text) const;
    /// A line that only the caster's client shows.
    void tellCaster(const QString &text) const;

    void freeze(bool isFrozen = true) const;
    void blind(bool isBlinded = true) const;
    /// The slots "castStop" and "channelFlick". The clients are to leave; the channel itself stays.
    void stop() const;
    void flick() const;
    /// Writes "userBlock", "userFlick" or "userUpdate" into a participant's record.
    void order(const QString &id, const QString &action) const;

private:
    ChatRoom &m_room;
};

} // namespace sandbox
