#pragma once

#include "channel/ChannelInfo.h"
#include "platform/rtmp/RemoteSharedObject.h"
#include "platform/rtmp/RtmpConnection.h"

#include <optional>

/// The connection to one channel's chat server with the channel's two shared objects, from its making to
/// its end.
class ChatLink : public QObject
{
    Q_OBJECT

public:
    explicit ChatLink(const ChannelInfo &channel);

    bool isConnected() const { return m_connection.isConnected(); }
    /// Both are null until the server has set the objects up.
    RemoteSharedObject *soList() { return m_soList ? &*m_soList : nullptr; }
    RemoteSharedObject *soChat() { return m_soChat ? &*m_soChat : nullptr; }

    void addClient(const Value &viewerRecord);
    /// Dropped while the connection is not up.
    void addMessage(const Value &line);

    static bool isLineSlot(const QString &name);
    /// Lets go of the local copy of a line that needs no more showing; the server keeps it.
    void forgetLine(const QString &lineSlot) { m_soChat->forget(lineSlot); }
    void forgetAllLines();
    /// The caster's duty: every so many lines, the arrival of one deletes the old ones for everybody.
    void purgeBefore(const QString &lineSlot);

signals:
    void listSynchronized(const QList<SlotChange> &changes);
    void chatSynchronized(const QList<SlotChange> &changes);
    /// The connection has ended, or could not be made.
    void dropped();
    /// One of the objects has grown past what the client keeps, and the connection has ended.
    void overflowed();

private:
    void statusHandler(const QString &code);
    void openObjects();

    const QString m_channelName;
    const QString m_listName;
    const QString m_chatName;
    RtmpConnection m_connection;
    std::optional<RemoteSharedObject> m_soList;
    std::optional<RemoteSharedObject> m_soChat;
};
