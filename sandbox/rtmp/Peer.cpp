/*
 * Runs the server's end of one RTMP connection as a small state machine: new, connected once the
 * connect call is admitted, then closed. What the link receives goes through receive(), which
 * turns commands into calls and passes other messages on only while connected. The connect call is
 * kept, so that admit() or reject() can answer it and its arguments stay readable afterwards.
 */
#include "sandbox/rtmp/Peer.h"

namespace sandbox {
namespace {

constexpr quint32 acknowledgementWindow = 2'500'000;

Value statusInfo(const char *level, const QString &code)
{
    return Value::record({{"level", level}, {"code", code}, {"description", code}});
}

void reply(const Call &call, const QString &outcome, const Value &value)
{
    // The pointer is null once the peer has been deleted, so a late answer is dropped.
    if (call.peer && call.transaction != 0)
        call.peer->send(RtmpCommand{outcome, {value}, call.transaction}.toMessage(call.streamId));
}

} // namespace

void Call::answer(const Value &result) const
{
    reply(*this, "_result", result);
}

void Call::refuse(const QString &code) const
{
    reply(*this, "_error", statusInfo("error", code));
}

Peer::Peer(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_link(socket)
{
    connect(&m_link, &RtmpLink::messageReceived, this, &Peer::receive);
    connect(&m_link, &RtmpLink::bytesSent, this, &Peer::bytesSent);
    connect(&m_link, &RtmpLink::closed, this, [this] {
        // Set before gone() is emitted, so that its receivers already see the peer as not
        // connected. deleteLater() leaves the object alive while they run.
        m_state = State::Closed;
        deleteLater();
        emit gone();
    });
}

void Peer::sendStatus(const QString &code, quint32 streamId)
{
    send(RtmpCommand{"onStatus", {statusInfo("status", code)}}.toMessage(streamId));
}

void Peer::sendError(const QString &code, quint32 streamId)
{
    send(RtmpCommand{"onStatus", {statusInfo("error", code)}}.toMessage(streamId));
}

void Peer::send(const RtmpMessage &message)
{
    m_link.send(message);
}

void Peer::close()
{
    m_state = State::Closed;
    m_link.close();
}

void Peer::cut()
{
    m_state = State::Closed;
    m_link.abort();
}

void Peer::admit()
{
    m_state = State::Connected;
    send(RtmpMessage::control(RtmpMessage::Type::WindowSize, acknowledgementWindow));
    m_connect.answer(statusInfo("status", RtmpStatus::connectSuccess));
}

void Peer::reject()
{
    m_connect.refuse(RtmpStatus::connectRejected);
    // Not cut(), which would not wait for the queued refusal to go out.
    close();
}

void Peer::receive(const RtmpMessage &message)
{
    if (message.type != RtmpMessage::Type::Command) {
        if (isConnected())
            emit messageReceived(message);
        return;
    }
    const auto command = RtmpCommand::parse(message.body);
    // "connect" comes first, and only then.
    if (!command || (command->name == "connect") == isConnected()) {
        cut();
    } else if (isConnected()) {
        emit callReceived({*command, this, message.streamId});
    } else {
        // Stored before the signal, as a receiver may call admit() or reject() at once, and both
        // answer through m_connect.
        m_connect = {*command, this};
        emit connectRequested(m_connect);
    }
}

} // namespace sandbox
