/*
 * Carries one stream's commands and media over a connection attempt. The constructor asks for the
 * stream, and begin() receives its id, or 0 for a refusal. Until then post(), which playing,
 * publishing and media go through, keeps messages in m_waiting; afterwards it stamps them with the
 * id and sends them. Incoming messages are filtered by that id and become signals. Once the link
 * closes m_attempt is null, and sending does nothing.
 */
#include "platform/rtmp/RtmpStream.h"

#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/RtmpAttempt.h"
#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/RtmpStatus.h"

using Type = RtmpMessage::Type;

RtmpStream::RtmpStream(RtmpConnection &connection)
    : m_attempt(connection.usableAttempt())
{
    if (!m_attempt) {
        // Queued, since nobody can have connected to the signal during construction.
        QMetaObject::invokeMethod(this, &RtmpStream::connectionLost, Qt::QueuedConnection);
        return;
    }
    connect(m_attempt, &RtmpAttempt::messageReceived, this, &RtmpStream::receive);
    connect(m_attempt, &RtmpAttempt::bytesSent, this, &RtmpStream::bytesSent);
    connect(m_attempt, &RtmpAttempt::streamStatusReported, this, [this](quint32 id, const QString &code) {
        if (id == m_id)
            emit statusReported(code);
    });
    connect(m_attempt, &RtmpAttempt::linkClosed, this, [this] {
        // Let go of first, so that slots find the stream already detached and destroyed() does not
        // report the loss again.
        std::exchange(m_attempt, nullptr)->disconnect(this);
        emit connectionLost();
    });
    connect(m_attempt, &QObject::destroyed, this, &RtmpStream::connectionLost, Qt::QueuedConnection);

    // The answer belongs to the attempt, so that a stream that has gone meanwhile is still deleted.
    const auto created = [self = QPointer(this), attempt = m_attempt.data()](const Value &id) {
        if (self)
            self->begin(id.toInt());
        else
            attempt->call("deleteStream", {id});
    };
    m_attempt->call("createStream", {}, {{m_attempt, created}, {this, [this](const Value &) { begin(0); }}});
}

RtmpStream::~RtmpStream()
{
    // Without an id there is nothing to name; if the answer is still to come, the callback from
    // the constructor deletes the stream.
    if (m_attempt && m_id != 0)
        m_attempt->call("deleteStream", {m_id});
}

void RtmpStream::play(const QString &name)
{
    command("play", {name});
}

void RtmpStream::pause(Milliseconds position)
{
    command("pause", {true, position.count()});
}

void RtmpStream::resume(Milliseconds position)
{
    command("pause", {false, position.count()});
}

void RtmpStream::seek(Milliseconds position)
{
    command("seek", {position.count()});
}

void RtmpStream::setBufferLength(Milliseconds length)
{
    // Kept for begin(), since this message names the stream in its body, where post() cannot fill
    // in a later id.
    m_bufferLength = length;
    if (m_attempt && m_id != 0)
        m_attempt->send(
            UserControl{UserControl::Event::BufferLength, m_id, quint32(length.count())}.toMessage());
}

void RtmpStream::publish(const QString &name)
{
    command("publish", {name, "live"});
}

void RtmpStream::sendMetadata(const Value &metadata)
{
    post({.type = Type::Data, .body = Amf0::write({"@setDataFrame", "onMetaData", metadata})});
}

void RtmpStream::send(const MediaPacket &packet)
{
    post(packet.toMessage());
}

qint64 RtmpStream::unsentBytes() const
{
    return m_attempt ? m_waitingBytes + m_attempt->unsentBytes() : 0;
}

void RtmpStream::close()
{
    command("closeStream");
}

void RtmpStream::begin(quint32 id)
{
    const std::vector<RtmpMessage> waiting = std::exchange(m_waiting, {});
    m_waitingBytes = 0;
    if (!m_attempt)
        return;
    if (id == 0) {
        // Set before the signal, so that whatever its slots send is dropped, not queued for good.
        m_isRefused = true;
        emit statusReported(RtmpStatus::streamFailed);
        return;
    }
    m_id = id;
    // Before the waiting commands, so that the server has the length when it comes to a waiting
    // "play".
    if (m_bufferLength)
        setBufferLength(*m_bufferLength);
    for (const RtmpMessage &message : waiting)
        post(message);
}

void RtmpStream::command(const QString &name, std::vector<Value> arguments)
{
    post(RtmpCommand{name, std::move(arguments)}.toMessage());
}

void RtmpStream::post(RtmpMessage message)
{
    if (!m_attempt || m_isRefused)
        return;
    if (m_id != 0) {
        message.streamId = m_id;
        m_attempt->send(message);
    } else if (m_waitingBytes + message.body.size() <= RtmpLink::maxUnsentBytes) {
        m_waitingBytes += message.body.size();
        m_waiting.push_back(std::move(message));
    } else {
        // Ends the whole attempt: with 12 MiB waiting, a body of 5 MiB passes the limit of 16.
        m_attempt->abort();
    }
}

void RtmpStream::receive(const RtmpMessage &message)
{
    if (m_id == 0)
        return;
    // Checked ahead of the stream id below, because the event carries its stream in the body.
    if (message.type == Type::UserControl) {
        const auto control = UserControl::parse(message.body);
        if (control && control->event == UserControl::Event::StreamEnd && control->subject == m_id)
            emit dataEnded();
        return;
    }
    if (message.streamId != m_id)
        return;
    if (const auto packet = MediaPacket::from(message))
        emit packetReceived(*packet);
    else if (message.type == Type::Data)
        receiveData(message.body);
}

void RtmpStream::receiveData(const QByteArray &body)
{
    // Data comes from a publisher by way of the server, so a damaged piece says nothing of our connection.
    const auto values = Amf0::readAll(body);
    if (!values || values->size() < 2)
        return;
    // Counted from the end, so both "onMetaData" with its value and the same behind
    // "@setDataFrame" are understood.
    const Value &name = values->at(values->size() - 2);
    const Value &info = values->back();
    if (name == "onMetaData")
        emit metadataReceived(info);
    else if ((name == "onStatus" || name == "onPlayStatus") && info.contains("code"))
        emit statusReported(info["code"].toText());
}
