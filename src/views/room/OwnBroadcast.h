#pragma once

#include "channel/ChannelInfo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The user's own broadcast as the service knows it: its start, its announcement and its end.
/// Whatever the service has started is ended, even when the room has gone before the answer came.
/// The channel is announced on a connected application server only, which is connected first when it is
/// down; the answer to the announcement is what shows that the channel is listed.
class OwnBroadcast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")

public:
    enum class Ending { ByCaster, Forced };

    explicit OwnBroadcast(ChannelRef channel);

    Q_INVOKABLE void broadcastingStartAlert();
    /// Does nothing while an earlier request is unanswered, and once one has been granted.
    void broadcastRequestAPI();
    /// Asked for, and not yet on air.
    bool isStarting() const { return m_phase == Phase::Requested || m_phase == Phase::Announcing; }
    /// A caster who did not ask for the end is not told when the service refuses it.
    void end(Ending ending);

signals:
    /// The record now names the stream, and the channel has been announced.
    void granted();
    void refused(const Value &answer);
    void unanswered();
    /// The service has started the broadcast, but the application server could not be told of it.
    void unannounced();

private:
    enum class Phase { Preview, Requested, Announcing, OnAir, Over };

    static void requestBroadcastEndAPI(const QString &code, Ending ending);
    void startAnswered(const Value &answer);
    /// One attempt: a connection, if there is none, and the call on it.
    void announce();
    void sendAnnouncement();
    void appStatusReported(const QString &code);
    void announced();

    const ChannelRef m_channel;
    Phase m_phase = Phase::Preview;
    int m_announceAttempts = 0;
    QMetaObject::Connection m_appWatch;
};
