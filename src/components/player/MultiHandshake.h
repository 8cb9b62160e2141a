#pragma once

#include "channel/ChannelInfo.h"
#include "platform/rtmp/RemoteSharedObject.h"

/// How the two sides of a 1:1 broadcast find each other: the viewer asks, the caster decides, and each names
/// his stream. It runs over a shared object with one slot for each, and shows the alerts that go with it.
class MultiHandshake : public QObject
{
    Q_OBJECT

public:
    struct User {
        QString id;
        QString nickName;
    };

    MultiHandshake(RtmpConnection &connection, ChannelRef channel, User user);

    /// Names the own stream to the partner; for the caster this is his acceptance.
    void offerStream(const QString &streamName);
    /// Stops listening; the viewer also takes his request back.
    void withdraw();

signals:
    void streamOffered(const QString &streamName);
    /// For the viewer.
    void rejected();
    /// For the caster.
    void slotDeleted();

private:
    bool isCaster() const { return m_user.id == m_channel->casterId; }
    void synchronize(const QList<SlotChange> &changes);
    void begin();
    void readPartner(const Value &record);
    void answerRequest(int button);

    const ChannelRef m_channel;
    const User m_user;
    RemoteSharedObject m_soObj;
};
