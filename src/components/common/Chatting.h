#pragma once

#include "components/chat/SendRules.h"
#include "components/chat/ViewerList.h"
#include "events/BroadCastCloseEvent.h"
#include "events/DataObjectEvent.h"
#include "platform/core/LaterPtr.h"
#include "platform/rtmp/RemoteSharedObject.h"

class ChatLink;

struct Audience {
    const ViewerList *viewPeople = nullptr;
};

/// The chat engine: joins the chat of the current channel, turns the slots of its two shared objects into
/// lines, viewers and close requests, and sends what the rules let through. It shows nothing itself.
class Chatting : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ViewerList *userListArr READ userListArr CONSTANT)
    /// The caster has locked the chat.
    Q_PROPERTY(bool casterFreeze READ casterFreeze NOTIFY casterFreezeChanged)

public:
    ~Chatting() override;

    /// Joins the chat of `channel_now_data`, with nothing left over from an earlier one.
    void connect();
    /// Leaves. "userOut" follows: at once without a connection, else within three seconds.
    void disconnect();
    /// Lets go of the connection and the timers without a signal; what was written still goes out.
    /// It may be called at any time, from inside `close` too.
    void distory();

    void addMessage(const QString &text);
    /// Sends the info line of that code, the pay line of a deal for "pay", or the lock's state for "freeze".
    void infoMessage(const QString &code, const Value &data = {});
    /// Orders that viewer's client to leave. The other actions are "bugKickOut" and "heartKickOut".
    void memberKickOut(const QString &id, const QString &action = "kickOut");

    /// The viewer records by login id; null while the chat is not joined.
    RemoteSharedObject *soList() const;
    ViewerList *userListArr() { return &m_userListArr; }
    QString caster() const { return m_caster; }
    bool casterFreeze() const { return m_rules.casterFreeze; }

signals:
    /// The user has entered the channel's list of viewers, so what he sends reaches the chat.
    void joined();
    void close(const BroadCastCloseEvent &event);
    /// After each synchronisation of the viewer list.
    void send_obj(const DataObjectEvent<Audience> &event);
    void casterFreezeChanged();

protected:
    Chatting();

    /// The answer, null when it was empty, to the check of a pay line that the caster's client has held back.
    virtual void checkValidDealHandler(const Value &answer, const Value &payLine) = 0;
    virtual void addMsg(const Value &line) = 0;

    void setCasterFreeze(bool isFrozen);
    /// Lives from joining a channel to leaving it, and so owns what must not outlast the visit. Else null.
    QObject *visit() const { return m_visit.get(); }
    /// A line goes out only on the connection of a visit.
    bool canSend() const;

private:
    bool isCaster() const;
    void sendLine(const Value &line);
    void end(CloseType closeType);

    void chatSynchronized(const QList<SlotChange> &changes);
    void enterChat();
    /// A slot stored before the user came: its line is not shown, its switch is read as on entering.
    void readStored(const QString &name);
    void switchChanged(const QString &name, bool isOn);
    void receiveLine(const Value &line);
    void checkPayment(const Value &line);

    void listSynchronized(const QList<SlotChange> &changes);
    void enterList();
    /// False when the order ends the user's stay.
    bool obey(const Value &ownRecord);
    void setMuted(bool isMuted);
    void muteEnded();
    void changeOwnRecord(std::initializer_list<Value::Entry> fields);

    LaterPtr<ChatLink> m_link;
    std::unique_ptr<QObject> m_visit;
    ViewerList m_userListArr;
    SendRules m_rules;
    QString m_caster;
    QString m_casterNick;
    bool m_kickOut = false;
    Timer m_muteTimer{[this] { muteEnded(); }};
    /// Runs while the server has yet to confirm that the user has left.
    Timer m_leaveTimer{[this] { end(CloseType::userOut); }};
};
