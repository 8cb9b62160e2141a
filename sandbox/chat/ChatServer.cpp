/*
 * Ties chat connections, rooms and the World together. Calls from admitted peers create rooms,
 * seat people and add lines. People leave in three ways, by a lost connection, by a null written
 * to their list slot or by the end of the broadcast, and all three come down to ChatRoom's unseat,
 * which does the counting.
 */
#include "sandbox/chat/ChatServer.h"

#include "sandbox/chat/Participant.h"
#include "sandbox/world/Catalogue.h"

namespace sandbox {

namespace {

/// As many as the channel counts, so that the room lists as many viewers as the channel list says.
void seatSimulatedPeople(ChatRoom &room, Channel &channel)
{
    // Taken before anybody joins, because each new seat raises channel.viewers. With 30 viewers, a
    // caster and seven regulars, watcher1 to watcher22 fill the list to 30, while the count climbs
    // to 60.
    const int viewers = channel.viewers;
    Participant(room, channel.casterId).join();
    if (channel.type != "direct") {
        for (const QString &id : regulars())
            Participant(room, id).join();
    }
    for (int number = 1; room.memberIds().size() < viewers; ++number) {
        const QString id = "watcher" + QString::number(number);
        // Accounts belong to the World, so another room may already have made this watcher.
        if (!room.world().findAccount(id))
            room.world().addAccount({.id = id, .nick = "시청자" + QString::number(number)});
        Participant(room, id).join();
    }
    // Undoes the double counting: 30 again in that example. Had the channel claimed only 2
    // viewers, the count would become 8, the people really listed.
    channel.viewers = std::max(viewers, int(room.memberIds().size()));
}

} // namespace

ChatServer::ChatServer(World &world)
    : RtmpServer("chat")
    , m_world(world)
{
    setAdmission([&world](const Peer &peer) { return world.userOf(peer.connectArguments()) != nullptr; });
    connect(this, &RtmpServer::callReceived, this, &ChatServer::receive);
    connect(this, &RtmpServer::peerGone, this, [this](const Peer *peer) {
        for (auto &[code, room] : m_rooms)
            room.unseatAllOf(peer);
    });
    connect(&m_objects, &SharedObjectHost::slotWritten, this, &ChatServer::noticeWrite);
    connect(&world, &World::broadcastEnded, this, [this](const Channel &channel) {
        // Looks the room up without room(), which would create one for a channel that nobody has
        // asked about.
        if (const auto found = m_rooms.find(channel.code); found != m_rooms.end())
            found->second.unseat(channel.casterId);
    });
}

ChatRoom &ChatServer::room(const QString &code)
{
    // The map builds the room in place, as it cannot be copied, and later insertions leave
    // references to it valid. Only a new room gets its simulated people, so asking again adds
    // nobody.
    const auto [entry, isNew] = m_rooms.try_emplace(code, m_world, m_objects, code);
    if (Channel *channel = isNew ? m_world.findChannel(code) : nullptr; channel && channel->isSimulated)
        seatSimulatedPeople(entry->second, *channel);
    return entry->second;
}

void ChatServer::receive(const Call &call)
{
    const QString code = call.argument(0).toText();
    // Asking for the room is enough, since that creates it.
    if (call.name == "initSharedObject")
        room(code);
    else if (call.name == "addClient" && call.argument(2)["id"] == call.peer->connectArguments().front())
        room(code).seat(call.argument(2), call.peer);
    else if (call.name == "addMessage")
        room(code).addLine(call.argument(1));
    else
        return call.refuse();
    call.answer(true);
}

// Treats a client's removal of a list entry as a departure. The slot's name is the login id, and
// writes with a value change no seat.
void ChatServer::noticeWrite(Peer *, const QString &object, const QString &name, const Value &value)
{
    for (auto &[code, room] : m_rooms) {
        if (value.isNull() && object == room.listObject())
            room.unseat(name);
    }
}

} // namespace sandbox
