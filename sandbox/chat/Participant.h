#pragma once

#include "sandbox/chat/ChatRoom.h"

namespace sandbox {

/// Does in a room what the client of another user would. It never reacts by itself, not even to a kick.
class Participant
{
public:
    /// An unknown id gets an account, with that id as its nickname.
    Participant(ChatRoom &room, const QString &id);

    Account &account() const { return m_account; }

    /// The given fields go over those of the viewer record: `join({{"permission", 5}})`.
    Participant join(std::initializer_list<Value::Entry> fields = {}) const;
    void leave() const;

    void say(const QString &text) const;
    /// That many lines at once, with the texts "1", "2" and so on.
    void flood(int count) const;
    /// An info line such as "recommend" or "vipIn".
    void announce(const QString &msgcode) const;
    /// A real deal, for which the hearts are provided, and its pay line.
    void pay(int hearts) const;
    /// A pay line without a deal.
    void forgePayment(int hearts) const;

    // As the caster or a manager.
    void lockChat(bool isLocked = true) const;
    void appoint(const QString &id, bool isManager = true) const;
    void mute(const QString &id, bool isMuted = true) const;
    /// The other actions are "bugKickOut" and "heartKickOut".
    void kick(const QString &id, const QString &action = "kickOut") const;

private:
    bool isCaster() const { return &m_account == &m_caster; }
    /// The fields that a viewer record and a typed line have in common.
    Value identity() const;
    void addPayLine(int hearts, int dealIdx) const;
    void changeMember(const QString &id, std::initializer_list<Value::Entry> fields) const;

    ChatRoom &m_room;
    Account &m_account;
    Account &m_caster;
};

} // namespace sandbox
