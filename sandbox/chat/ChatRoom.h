#pragma once

#include "sandbox/rtmp/SharedObjectHost.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// The two shared objects of one channel: its lines and switches, and its participants.
class ChatRoom
{
public:
    ChatRoom(World &world, SharedObjectHost &objects, const QString &code);
    ChatRoom(const ChatRoom &) = delete;

    World &world() const { return m_world; }
    QString code() const { return m_code; }
    QString casterId() const { return m_casterId; }
    /// Whether a client is using the chat object.
    bool hasListeners() const { return !m_objects.users(chatObject()).isEmpty(); }

    // The list object, by login id.
    QStringList memberIds() const { return m_objects.slotNames(listObject()); }
    Value member(const QString &id) const { return m_objects.slot(listObject(), id); }
    void setMember(const QString &id, const Value &record);
    /// Adds a viewer record, which goes when the connection does. A simulated participant has none.
    void seat(const Value &record, const Peer *connection = nullptr);
    /// The broadcast ends with its caster's leaving.
    void unseat(const QString &id);
    /// They leave together, in one change of the list.
    void unseat(const QStringList &ids);
    void unseatAllOf(const Peer *connection);

    // The chat object.
    Value chatSlot(const QString &name) const { return m_objects.slot(chatObject(), name); }
    void setChatSlot(const QString &name, const Value &value);
    /// In one message.
    void setChatSlots(const std::vector<Value::Entry> &entries) { m_objects.setSlots(chatObject(), entries); }
    /// The stored line records, oldest first.
    std::vector<Value> lines() const;
    /// The decoded texts of the stored lines that somebody typed.
    QStringList texts() const;
    void addLine(const Value &line);

    QString listObject() const { return m_code + '_' + partnerCode + "_list"; }
    QString chatObject() const { return m_code + '_' + partnerCode + "_chat"; }

private:
    World &m_world;
    SharedObjectHost &m_objects;
    QString m_code;
    QString m_casterId;
    bool m_isSimulated = false;
    /// By login id.
    QHash<QString, const Peer *> m_seats;
    int m_nextLineNumber = 0;
};

} // namespace sandbox
