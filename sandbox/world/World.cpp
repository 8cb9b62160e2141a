/*
 * Holds the state of the service and hands out references and pointers into it. Maps, lists and a
 * deque that grows only at its end keep their elements in place, so adding an entry leaves the
 * references to others valid. A pointer to a channel holds only until endBroadcast() removes it.
 */
#include "sandbox/world/World.h"

#include <QUuid>

namespace sandbox {

namespace {

constexpr int firstUserNumber = 101;
constexpr int firstDealNumber = 70001;

// Searches one by one and gives the first match, or null. In a map the result points to the pair
// of key and value.
template<typename Items, typename Key, typename Projection>
auto *findBy(Items &items, const Key &key, Projection projection)
{
    const auto found = std::ranges::find(items, key, projection);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

Account &World::addAccount(Account account)
{
    // Numbers follow the count, from 101 up. If the id is taken, emplace() keeps the old account,
    // which is returned in place of the new one.
    account.idx = firstUserNumber + int(m_accounts.size());
    const QString id = account.id;
    return m_accounts.emplace(id, std::move(account)).first->second;
}

Account *World::findAccount(const QString &id)
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account *World::findAccount(int idx)
{
    auto *found = findBy(m_accounts, idx, [](const auto &entry) { return entry.second.idx; });
    return found ? &found->second : nullptr;
}

Account &World::account(const QString &id)
{
    Account *found = findAccount(id);
    return found ? *found : addAccount({.id = id, .nick = id});
}

Session &World::session(const QString &key)
{
    // An unknown key is not adopted: the guest gets a new random one, which the caller finds in
    // the session.
    if (const auto found = m_sessions.find(key); found != m_sessions.end())
        return found->second;
    const QString newKey = QUuid::createUuid().toString(QUuid::Id128);
    return m_sessions[newKey] = {.key = newKey};
}

Session &World::logIn(Account &user)
{
    Session &session = this->session({});
    session.user = &user;
    return session;
}

QStringList World::sessionKeysOf(const QString &id) const
{
    QStringList keys;
    for (const auto &[key, session] : m_sessions) {
        if (session.user && session.user->id == id)
            keys << key;
    }
    return keys;
}

const Account *World::userOf(const std::vector<Value> &credentials) const
{
    // Fewer than two arguments count as an unknown session, so neither is read unless both exist.
    const auto found = credentials.size() < 2 ? m_sessions.end() : m_sessions.find(credentials[1].toText());
    const Account *user = found == m_sessions.end() ? nullptr : found->second.user;
    // The key alone is not enough: the login id must be that of the session's user, and a guest's
    // session proves nobody.
    return user && credentials[0] == user->id ? user : nullptr;
}

Channel &World::startBroadcast(Channel channel)
{
    const auto fill = [](QString &field, const QString &text) {
        if (field.isEmpty())
            field = text;
    };
    // The number rises even if a code is given, as the argument is worked out first. After the 30
    // channels of populate(), the next one without a code becomes L5031.
    fill(channel.code, "L" + QString::number(++m_lastChannelNumber));
    fill(channel.greeting, account(channel.casterId).nick + " 님의 방송입니다.");
    fill(channel.mediaServer, addresses.media);
    fill(channel.chatServer, addresses.chat);
    return channels.emplace_back(std::move(channel));
}

void World::endBroadcast(QString code)
{
    const auto found = std::ranges::find(channels, code, &Channel::code);
    if (found == channels.end())
        return;
    // Moved out before the removal, so listeners get the whole channel while lookups no longer
    // find it.
    const Channel ended = std::move(*found);
    channels.erase(found);
    emit broadcastEnded(ended);
}

Channel *World::findChannel(const QString &code)
{
    return findBy(channels, code, &Channel::code);
}

Channel *World::findChannelOf(const QString &casterId)
{
    return findBy(channels, casterId, &Channel::casterId);
}

Recording *World::findRecording(const QString &code)
{
    return findBy(recordings, code, &Recording::code);
}

const Deal &World::pay(Account &payer, Account &caster, int hearts)
{
    payer.hearts -= hearts;
    payer.heartsGivenTo[caster.id] += hearts;
    caster.hearts += hearts;
    // The first deal gets number 70001, the next 70002.
    return m_deals.emplace_back(Deal{firstDealNumber + int(m_deals.size()), payer.id, caster.id, hearts});
}

Deal *World::findDeal(int idx)
{
    return findBy(m_deals, idx, &Deal::idx);
}

} // namespace sandbox
