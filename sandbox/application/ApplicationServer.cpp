/*
 * Answers a client's login, logout, channel announcement and directory calls, with the World
 * deciding who is a user and which channels exist. receive picks a handler by the call's name, and
 * each handler ends in one answer or refusal. Presences lead from a login id to its connection,
 * announced codes from a connection to its channels, so that forget can undo both when the
 * connection goes.
 */
#include "sandbox/application/ApplicationServer.h"

#include "sandbox/world/Wire.h"

namespace sandbox {

ApplicationServer::ApplicationServer(World &world)
    : RtmpServer("app")
    , m_world(world)
{
    connect(this, &RtmpServer::callReceived, this, &ApplicationServer::receive);
    connect(this, &RtmpServer::peerGone, this, &ApplicationServer::forget);
}

void ApplicationServer::logInElsewhere(const QString &id)
{
    // take() clears the entry before the close, so the id is already free when the peer's going is
    // reported.
    if (Peer *peer = m_presences.take(id)) {
        peer->sendStatus("NetConnection.OverLapLogin.Closed");
        peer->close();
    }
}

void ApplicationServer::receive(const Call &call)
{
    if (call.name == "setLogin")
        setLogin(call);
    else if (call.name == "setLogout")
        setLogout(call);
    else if (call.name == "createChannel")
        createChannel(call);
    else if (call.name == "getChannelList")
        getChannelList(call);
    else
        call.refuse();
}

void ApplicationServer::setLogin(const Call &call)
{
    const QString id = call.argument(0).toText();
    if (!m_world.userOf(call.arguments))
        return call.refuse();
    // The peer's former id goes first. If P is logged in as "a" and logs in as "a" again,
    // logInElsewhere then finds nobody under "a" and does not close P itself.
    m_presences.remove(m_presences.key(call.peer));
    logInElsewhere(id);
    m_presences[id] = call.peer;
    call.answer(true);
}

void ApplicationServer::setLogout(const Call &call)
{
    // Only the connection that holds the id gives it up. Any other gets the same answer and
    // changes nothing.
    if (const QString id = call.argument(0).toText(); m_presences.value(id) == call.peer)
        m_presences.remove(id);
    call.answer(true);
}

void ApplicationServer::createChannel(const Call &call)
{
    const Value record = call.argument(0);
    Channel *channel = m_world.findChannel(record["idx"].toText());
    if (!channel || channel->isSimulated || record["casterId"] != channel->casterId)
        return call.refuse();
    channel->isInDirectory = true;
    channel->chatServer = record["casterChatServer"].toText();
    m_announcedCodes.insert(call.peer, channel->code);
    call.answer(true);
}

void ApplicationServer::getChannelList(const Call &call)
{
    if (m_refusesDirectory)
        return call.refuse();
    Value directory = Value::list();
    for (const Channel &channel : m_world.channels) {
        // Another partner code yields an empty list, not a refusal.
        if (channel.isInDirectory && call.argument(0) == partnerCode)
            directory.append(wire::directoryItem(m_world, channel));
    }
    if (m_amend)
        m_amend(directory);
    call.answer(directory);
}

void ApplicationServer::forget(const Peer *peer)
{
    // Searches by connection, since a newer login may hold the id by now: if "a" has moved from P
    // to Q, the loss of P leaves Q's entry alone.
    m_presences.removeIf([peer](const auto &presence) { return presence.value() == peer; });
    // A caster who has reached his chat is on air for as long as he stays there.
    for (const QString &code : m_announcedCodes.values(peer)) {
        if (const Channel *channel = m_world.findChannel(code); channel && !channel->isCasterInChat)
            m_world.endBroadcast(code);
    }
    m_announcedCodes.remove(peer);
}

} // namespace sandbox
