/*
 * Joins a channel's chat over RTMP and passes on the changes of its two shared objects. A
 * successful connection calls `initSharedObject`, and only the result of that call opens the
 * objects. The methods that read or write chat lines dereference the chat object, so they must not
 * be called before then.
 */
#include "components/chat/ChatLink.h"

#include "platform/rtmp/RtmpStatus.h"
#include "utils/GlobalVars.h"
#include "utils/URLManager.h"

namespace {

constexpr QLatin1StringView linePrefix("chatData");

// Needs a name that `isLineSlot()` accepts: "chatData300" gives 300, and a rest that is no number
// gives 0.
qint64 numberOf(const QString &lineSlot)
{
    return QStringView(lineSlot).sliced(linePrefix.size()).toInt();
}

} // namespace

ChatLink::ChatLink(const ChannelInfo &channel)
    : m_channelName(channel.idx)
    , m_listName(channel.idx + '_' + channel.partnerCode + "_list")
    , m_chatName(channel.idx + '_' + channel.partnerCode + "_chat")
{
    connect(&m_connection, &RtmpConnection::statusReported, this, &ChatLink::statusHandler);
    m_connection.connectTo(channel.casterChatServer,
                           {URLManager::login_data["id"], URLManager::sessionKey()});
}

void ChatLink::statusHandler(const QString &code)
{
    if (code == RtmpStatus::connectSuccess) {
        m_connection.call("initSharedObject", {m_channelName, m_chatName},
                          {.result = {this, [this](const Value &) { openObjects(); }}});
    } else if (code == RtmpStatus::connectClosed || code == RtmpStatus::connectFailed) {
        emit dropped();
    }
}

void ChatLink::openObjects()
{
    m_soList.emplace(m_connection, m_listName);
    connect(soList(), &RemoteSharedObject::synchronized, this, &ChatLink::listSynchronized);
    m_soChat.emplace(m_connection, m_chatName);
    connect(soChat(), &RemoteSharedObject::synchronized, this, &ChatLink::chatSynchronized);
    for (RemoteSharedObject *object : {soList(), soChat()})
        connect(object, &RemoteSharedObject::overflowed, this, &ChatLink::overflowed);
}

void ChatLink::addClient(const Value &viewerRecord)
{
    const Value grant = URLManager::live_watch_data;
    // A viewer joins under the media code of his watch grant; without a grant the channel's own
    // `idx` is sent.
    m_connection.call("addClient",
                      {grant.isNull() ? m_channelName : grant["media"]["code"], m_listName, viewerRecord});
}

void ChatLink::addMessage(const Value &line)
{
    if (isConnected())
        m_connection.call("addMessage", {m_channelName, line});
}

bool ChatLink::isLineSlot(const QString &name)
{
    return name.startsWith(linePrefix);
}

void ChatLink::forgetAllLines()
{
    for (const QString &name : m_soChat->slotNames()) {
        if (isLineSlot(name))
            m_soChat->forget(name);
    }
}

void ChatLink::purgeBefore(const QString &lineSlot)
{
    // The limit is also the divisor below, so a setting of zero or less gives way to the default.
    const int limit =
        GlobalVars::chatKeepLimit > 0 ? GlobalVars::chatKeepLimit : GlobalVars::defaultChatKeepLimit;
    const qint64 firstKept = numberOf(lineSlot) - limit;
    if (firstKept < limit || firstKept % limit != 0)
        return;
    for (const QString &name : m_soChat->slotNames()) {
        // Written to the shared slot, whereas `forget()` drops just the local copy.
        if (isLineSlot(name) && numberOf(name) < firstKept)
            m_soChat->setSlot(name, nullptr);
    }
}
