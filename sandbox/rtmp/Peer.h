#pragma once

#include "platform/rtmp/RtmpLink.h"
#include "platform/rtmp/RtmpStatus.h"

#include <QPointer>

namespace sandbox {

class Peer;

/// A remote call that a client has made. It may be kept and answered later, even after the client has gone.
struct Call : RtmpCommand {
    /// Both do nothing when the client asked for no answer.
    void answer(const Value &result = {}) const;
    void refuse(const QString &code = RtmpStatus::callFailed) const;

    QPointer<Peer> peer;
    /// 0 for a call on the connection itself.
    quint32 streamId = 0;
};

/// One client of an `RtmpServer`, which owns it.
class Peer : public QObject
{
    Q_OBJECT

public:
    Peer(QTcpSocket *socket, QObject *parent);

    /// The path of the address that the client connected to, without its first slash.
    QString app() const { return m_connect.properties["app"].toText(); }
    const std::vector<Value> &connectArguments() const { return m_connect.arguments; }
    /// Admitted, and not yet closed by either end.
    bool isConnected() const { return m_state == State::Connected; }

    /// Reports a status code of the connection, or of one of its streams.
    void sendStatus(const QString &code, quint32 streamId = 0);
    void sendError(const QString &code, quint32 streamId = 0);
    void send(const RtmpMessage &message);
    qint64 unsentBytes() const { return m_link.unsentBytes(); }

    /// Ends the connection after what is queued has gone out.
    void close();
    /// Ends the connection at once, as a broken network would.
    void cut();

signals:
    void connectRequested(const sandbox::Call &call);
    void callReceived(const sandbox::Call &call);
    /// Everything but calls: media, metadata, user control and shared objects.
    void messageReceived(const RtmpMessage &message);
    void bytesSent();
    /// Comes once, from the event loop; the peer is deleted after it.
    void gone();

private:
    friend class RtmpServer;
    enum class State { New, Connected, Closed };

    void admit();
    void reject();
    void setStalled(bool isStalled) { m_link.setPaused(isStalled); }
    void receive(const RtmpMessage &message);

    RtmpLink m_link;
    Call m_connect;
    State m_state = State::New;
};

} // namespace sandbox
