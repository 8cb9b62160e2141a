#pragma once

#include "sandbox/rtmp/Peer.h"

#include <QTcpServer>

#include <deque>
#include <functional>

namespace sandbox {

/// An RTMP server on a free port of 127.0.0.1. It admits clients and hands their calls on; what the calls
/// mean is up to its owner.
class RtmpServer : public QObject
{
    Q_OBJECT

public:
    /// The name only ends `address()`: a client is admitted under any path.
    explicit RtmpServer(const QString &app, QObject *parent = nullptr);
    /// Ends all connections without a signal.
    ~RtmpServer() override;

    /// "rtmp://127.0.0.1:PORT/app"
    QString address() const;
    /// The connected clients, oldest first.
    QList<Peer *> peers() const;
    /// Decides who may connect; the others get "Connect.Rejected". Without it everybody may.
    void setAdmission(std::function<bool(const Peer &)> admits) { m_admits = std::move(admits); }

    /// The latest calls of that name, oldest first. Connects, refused ones too, are calls named "connect".
    std::vector<Call> calls(const QString &name) const;
    /// The names of the latest calls in the order of their arrival.
    QStringList callNames() const;
    void clearCalls() { m_calls.clear(); }

    enum class Refusal {
        None,
        /// The client hears "Connect.Rejected" and "Connect.Closed".
        Reject,
        /// The client hears "Connect.Failed".
        HangUp,
    };
    void refuseConnects(Refusal refusal) { m_refusal = refusal; }
    void cutAll();
    /// Stops reading, and so answering, on present and new connections.
    void stall() { setStalled(true); }
    void resume() { setStalled(false); }

signals:
    void peerConnected(sandbox::Peer *peer);
    /// Every call but "connect". One that nobody answers stays unanswered.
    void callReceived(const sandbox::Call &call);
    /// Follows each `peerConnected`, from the event loop. The peer is no longer among `peers()`.
    void peerGone(sandbox::Peer *peer);

private:
    void accept(QTcpSocket *socket);
    void answerConnect(const Call &call);
    void remember(const Call &call);
    void setStalled(bool isStalled);

    QString m_app;
    QTcpServer m_listener;
    /// Admitted or not.
    QList<Peer *> m_peers;
    std::function<bool(const Peer &)> m_admits;
    std::deque<Call> m_calls;
    Refusal m_refusal = Refusal::None;
    bool m_isStalled = false;
};

} // namespace sandbox
