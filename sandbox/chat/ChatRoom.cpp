/*
 * Keeps one channel's chat lines and participants in two shared objects, and the channel's viewer
 * count in step with them. Seats are the room's own record of who is in: seat and unseat change
 * the count, while setMember only rewrites a list entry. The caster's leaving ends the broadcast,
 * which may lead back into unseat through ChatServer.
 */
#include "sandbox/chat/ChatRoom.h"

#include "platform/core/Base64.h"

namespace sandbox {

namespace {

const QString linePrefix = "chatData";
/// Where no caster's client is there to purge.
constexpr int keptLines = 40;

} // namespace

ChatRoom::ChatRoom(World &world, SharedObjectHost &objects, const QString &code)
    : m_world(world)
    , m_objects(objects)
    , m_code(code)
{
    // Read once, so the room still knows its caster when the channel can no longer be found.
    if (const Channel *channel = world.findChannel(code)) {
        m_casterId = channel->casterId;
        m_isSimulated = channel->isSimulated;
    }
}

void ChatRoom::setMember(const QString &id, const Value &record)
{
    m_objects.setSlot(listObject(), id, record);
}

void ChatRoom::seat(const Value &record, const Peer *connection)
{
    const QString id = record["id"].toText();
    // An id counts once. A second seat for it replaces the connection and the record but leaves
    // the viewer count as it is.
    if (Channel *channel = m_world.findChannel(m_code); channel && !m_seats.contains(id)) {
        ++channel->viewers;
        channel->isCasterInChat |= id == m_casterId;
    }
    m_seats[id] = connection;
    setMember(id, record);
}

void ChatRoom::unseat(const QString &id)
{
    unseat(QStringList{id});
}

void ChatRoom::unseat(const QStringList &ids)
{
    std::vector<Value::Entry> removals;
    bool isCasterGone = false;
    for (const QString &id : ids) {
        // Removing the seat first ends any recursion: when the list write or the end of the
        // broadcast calls unseat again for this id, no seat is found. It also makes a repeated id
        // in the list count once.
        if (!m_seats.remove(id))
            continue;
        // A null value removes the slot.
        removals.push_back({id, nullptr});
        if (id == m_casterId)
            isCasterGone = true;
        else if (Channel *channel = m_world.findChannel(m_code))
            --channel->viewers;
    }
    // The list changes before the broadcast ends, and once for all ids together.
    m_objects.setSlots(listObject(), removals);
    if (isCasterGone)
        m_world.endBroadcast(m_code);
}

void ChatRoom::unseatAllOf(const Peer *connection)
{
    // keys() returns a list of its own, so unseat can change m_seats during the loop. Simulated
    // participants sit with a null connection and never match a real peer.
    for (const QString &id : m_seats.keys(connection))
        unseat(id);
}

void ChatRoom::setChatSlot(const QString &name, const Value &value)
{
    m_objects.setSlot(chatObject(), name, value);
}

std::vector<Value> ChatRoom::lines() const
{
    std::vector<Value> stored;
    for (const QString &name : m_objects.slotNames(chatObject())) {
        if (name.startsWith(linePrefix))
            stored.push_back(chatSlot(name));
    }
    return stored;
}

QStringList ChatRoom::texts() const
{
    QStringList typed;
    for (const Value &line : lines()) {
        // Pay and info lines have other actions and no Base64 text to decode.
        if (line["action"] == "msg")
            typed << Base64::decode(line["msg"].toText());
    }
    return typed;
}

void ChatRoom::addLine(const Value &line)
{
    const int number = m_nextLineNumber++;
    setChatSlot(linePrefix + QString::number(number), line);
    // Written after the line itself, so that the number never points to a slot that is still to
    // come.
    setChatSlot("lastChatId", number);
    if (m_isSimulated && number >= keptLines)
        setChatSlot(linePrefix + QString::number(number - keptLines), nullptr);
}

} // namespace sandbox
