/*
 * Plays another user in a room by writing the records and lines that such a user's client would.
 * It holds references to two accounts of the World, the participant's and the caster's, so its
 * const methods still change hearts and managers there. Lines go through addLine, changes to a
 * person through changeMember, which merges fields into an existing record. identity supplies the
 * shared fields from the accounts as they are at that moment.
 */
#include "sandbox/chat/Participant.h"

#include "platform/core/Base64.h"

namespace sandbox {

namespace {

constexpr int casterPermission = 5;
constexpr int pcClient = 0;
constexpr int mobileClient = 2;
constexpr int noDeal = 0;

} // namespace

Participant::Participant(ChatRoom &room, const QString &id)
    : m_room(room)
    , m_account(room.world().account(id))
    , m_caster(room.world().account(room.casterId()))
{
}

Participant Participant::join(std::initializer_list<Value::Entry> fields) const
{
    // An account with idx 9 gets the PC client, as 9 % 3 is 0; idx 10 and 11 get the mobile one.
    Value record = identity().with({
        {"caster", m_caster.id},
        {"client", m_account.idx % 3 == 0 ? pcClient : mobileClient},
        {"sex", m_account.gender},
        {"action", "add"},
        {"pcode", partnerCode},
        {"userPage", m_room.world().addresses.site + "/page/userInfo"},
    });
    if (!isCaster())
        record.set("mute", false);
    // Seated without a connection, so no lost peer removes this participant. The caller's fields
    // go on last and win over everything above.
    m_room.seat(record.with(fields));
    return *this;
}

void Participant::leave() const
{
    m_room.unseat(m_account.id);
}

void Participant::say(const QString &text) const
{
    m_room.addLine(identity().with({
        {"caster", isCaster() ? Value(m_caster.id) : Value(m_caster.idx)},
        {"msg", Base64::encode(text)},
        {"emoticonNum", 1},
        {"action", "msg"},
        {"base64YN", "Y"},
    }));
}

void Participant::flood(int count) const
{
    for (int number = 1; number <= count; ++number)
        say(QString::number(number));
}

void Participant::announce(const QString &msgcode) const
{
    m_room.addLine(Value::record(
        {{"action", "info"}, {"msgcode", msgcode}, {"idx", m_account.idx}, {"nickName", m_account.nick}}));
}

void Participant::pay(int hearts) const
{
    // The hearts come first, so that the account has them to spend when the World makes the deal.
    m_account.hearts += hearts;
    addPayLine(hearts, m_room.world().pay(m_account, m_caster, hearts).idx);
    // Comes after the deal, so that the fan level takes it into account. A payer who is not in the
    // list still gets the deal and the line, but no record.
    changeMember(m_account.id,
                 {{"action", "valueChange"}, {"permission", m_account.fanLevelWith(m_caster.id)}});
}

void Participant::forgePayment(int hearts) const
{
    // Neither account is touched and the World hears nothing of it; only the line appears.
    addPayLine(hearts, noDeal);
}

void Participant::lockChat(bool isLocked) const
{
    m_room.setChatSlot(
        "freeze",
        Value::record(
            {{"action", "freeze"}, {"msgcode", "freeze"}, {"value", isLocked}, {"idx", m_account.idx}}));
}

void Participant::appoint(const QString &id, bool isManager) const
{
    // The caster's account remembers the appointment, so it also holds for somebody who joins
    // later: identity reads it from there. The list record changes only if there is one.
    if (isManager)
        m_caster.managers.insert(id);
    else
        m_caster.managers.remove(id);
    changeMember(id, {{"action", "manager"}, {"manager", isManager}});
}

void Participant::mute(const QString &id, bool isMuted) const
{
    changeMember(id, {{"action", "userMute"}, {"mute", isMuted}});
}

void Participant::kick(const QString &id, const QString &action) const
{
    // Replaces the whole record, unlike mute or appoint, which merge. The seat and the viewer
    // count stay until the participant leaves.
    m_room.setMember(id, Value::record({{"action", action}}));
}

Value Participant::identity() const
{
    // The caster has a fixed permission and the text "N" as manager. Others get their fan level
    // with him and a boolean.
    return Value::record({
        {"idx", m_account.idx},
        {"id", m_account.id},
        {"nickName", m_account.nick},
        {"permission", isCaster() ? casterPermission : m_account.fanLevelWith(m_caster.id)},
        {"manager", isCaster() ? Value("N") : Value(m_caster.managers.contains(m_account.id))},
    });
}

void Participant::addPayLine(int hearts, int dealIdx) const
{
    m_room.addLine(Value::record({
        {"action", "pay"},
        {"pay", hearts},
        {"id", m_account.id},
        {"nickName", m_account.nick},
        {"caster", m_caster.id},
        {"casterNick", m_caster.nick},
        {"idx", m_account.idx},
        {"dealIdx", dealIdx},
    }));
}

void Participant::changeMember(const QString &id, std::initializer_list<Value::Entry> fields) const
{
    // Without this test, a change for somebody absent would create a list entry for him.
    if (const Value record = m_room.member(id); !record.isNull())
        m_room.setMember(id, record.with(fields));
}

} // namespace sandbox
