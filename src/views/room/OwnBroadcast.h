#pragma once

#include "channel/ChannelInfo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The user's own broadcast as the service knows it: its start, its announcement and its end.
/// Whatever the service has started is ended, even when the room has gone before the answer came.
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
    /// A caster who did not ask for the end is not told when the service refuses it.
    void end(Ending ending);

signals:
    /// The record now names the stream, and the channel has been announced.
    void granted();
    void refused(const Value &answer);
    void unanswered();

private:
    enum class Phase { Preview, Requested, OnAir, Over };

    static void requestBroadcastEndAPI(const QString &code, Ending ending);
    void startAnswered(const Value &answer);

    const ChannelRef m_channel;
    Phase m_phase = Phase::Preview;
};
