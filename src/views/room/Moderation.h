#pragma once

#include "components/chat/RoomActions.h"
#include "platform/core/Callback.h"

class ChattingComponent;

/// What the caster and his managers do to a viewer: the service is asked first, and what it has agreed to is
/// written into the viewer's slot of the chat, from which every client learns of it.
class Moderation : public QObject, public ChatPanelHost, public ViewerMenuHost
{
public:
    explicit Moderation(ChattingComponent &chat);

    QString currentOrient() const override;
    void setPolice(const Value &select_user) override;
    void setManager(const Value &select_user) override;
    void setMute(const Value &select_user) override;
    void setKickout(const Value &record, const QString &type, const QString &message) override;

    /// The answers still to come no longer reach the chat, which is going on to another channel.
    void forgetRequests() { m_requests = std::make_unique<QObject>(); }

private:
    using Fields = std::initializer_list<Value::Entry>;
    using AnswerHandler = std::function<void(const Value &)>;

    void send(const QString &label, const Value &fields, AnswerHandler answered);
    /// The viewer's record as the chat holds it now; null when he is not there.
    Value slotOf(const Value &record) const;
    void writeRecord(Value record, Fields changes);

    ChattingComponent &m_chat;
    std::unique_ptr<QObject> m_requests = std::make_unique<QObject>();
};
