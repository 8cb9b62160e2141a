#pragma once

#include "sandbox/chat/ChatRoom.h"

namespace sandbox {

/// Admits a login id with its session key, and keeps a room for each channel.
class ChatServer : public RtmpServer
{
public:
    explicit ChatServer(World &world);

    /// Made when first asked for, with its caster and the regulars if the channel is simulated. It outlives
    /// its broadcast.
    ChatRoom &room(const QString &code);
    /// The rooms that have been asked for, by their channel's code.
    std::map<QString, ChatRoom> &rooms() { return m_rooms; }

private:
    void receive(const Call &call);
    void noticeWrite(Peer *writer, const QString &object, const QString &name, const Value &value);
    bool mayWrite(const Peer &writer, const QString &object, const QString &name);

    World &m_world;
    SharedObjectHost m_objects{*this};
    std::map<QString, ChatRoom> m_rooms;
};

} // namespace sandbox
