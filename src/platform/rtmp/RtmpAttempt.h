#pragma once

#include "platform/core/Timer.h"
#include "platform/rtmp/Responder.h"
#include "platform/rtmp/RtmpLink.h"

#include <QUrl>

#include <map>

/// One life of an `RtmpConnection`, from a connect to its end. Streams and shared objects hold on to this,
/// so that they never speak on a later one. It deletes itself after `finished`.
class RtmpAttempt : public QObject
{
    Q_OBJECT

public:
    /// It calls no responder while its owner's signals are blocked.
    RtmpAttempt(const QString &address, std::vector<Value> arguments, QObject *owner);

    void start();
    void close();
    /// For input that makes no sense.
    void abort();

    bool isConnected() const { return m_state == State::Connected; }
    bool isClosing() const { return m_state == State::Closing; }

    /// What is sent before the server has admitted us waits for that.
    void send(const RtmpMessage &message);
    void call(const QString &method, std::vector<Value> arguments, Responder responder = {});
    /// Gives a call that cannot go out its fault, from the event loop, while the owner lives and its
    /// signals are not blocked.
    static void refuse(QObject *owner, const Responder &responder);
    qint64 unsentBytes() const { return m_link.unsentBytes(); }

signals:
    /// Every status code of the connection but the last.
    void statusReported(const QString &code);
    void streamStatusReported(quint32 streamId, const QString &code);
    /// Everything but commands.
    void messageReceived(const RtmpMessage &message);
    void bytesSent();
    /// The link has closed; the faults of the open calls and `finished` follow.
    void linkClosed();
    void finished(const QString &code);

private:
    enum class State { Connecting, Connected, Closing };

    struct OpenCall {
        Responder responder;
        std::unique_ptr<Timer> deadline;
    };

    void receive(const RtmpMessage &message);
    void receiveCommand(const RtmpCommand &command, quint32 streamId);
    void receiveStatus(const QString &code);
    void beAdmitted();
    void beRejected(const QString &code);
    void answer(qint32 transaction, Callback<const Value &> Responder::*outcome, const Value &value);
    void giveUp(qint32 transaction);
    void finish();

    QUrl m_url;
    RtmpLink m_link;
    State m_state = State::Connecting;
    bool m_hasFailed = false;
    Timer m_connectDeadline{[this] { abort(); }};
    std::vector<RtmpMessage> m_waiting;
    std::map<qint32, OpenCall> m_openCalls;
    qint32 m_lastTransaction;
};
