/*
 * Turns received bytes into messages and messages into bytes to write, without touching a socket.
 * Input passes through the handshake and the chunk reader to handle(), which answers or translates
 * some of the protocol's own messages and hands on the rest. Replies join m_messageOutput like any
 * sent message, so the caller must fetch takeOutput() after a read too. A failure noted in
 * m_hasFailed is never cleared.
 */
#include "platform/rtmp/RtmpProtocol.h"

#include <bit>

using Type = RtmpMessage::Type;

RtmpProtocol::RtmpProtocol(Handshake::Role role)
    : m_handshake(role, m_handshakeOutput)
{
}

std::vector<RtmpMessage> RtmpProtocol::read(QByteArrayView bytes)
{
    std::vector<RtmpMessage> messages;
    for (RtmpMessage &message : m_reader.read(m_handshake.read(bytes, m_handshakeOutput))) {
        if (!m_hasFailed)
            handle(std::move(message), messages);
    }
    // After the messages, so that a window size among them already counts.
    acknowledge(bytes.size());
    return messages;
}

void RtmpProtocol::send(const RtmpMessage &message)
{
    if (message.body.size() > RtmpMessage::maxBodySize)
        m_hasFailed = true;
    else
        m_writer.append(m_messageOutput, message);
}

QByteArray RtmpProtocol::takeOutput()
{
    QByteArray output = std::exchange(m_handshakeOutput, {});
    // Messages may be queued earlier, but must follow the whole handshake on the wire.
    if (m_handshake.isDone())
        output.append(std::exchange(m_messageOutput, {}));
    return output;
}

void RtmpProtocol::handle(RtmpMessage message, std::vector<RtmpMessage> &messages)
{
    constexpr int prefixedToPlain = int(Type::Command) - int(Type::PrefixedCommand);
    ByteReader body(message.body);
    switch (message.type) {
    case Type::Acknowledgement:
        break;
    case Type::WindowSize:
        m_peerWindow = body.number(4);
        break;
    case Type::PeerBandwidth:
        // Only a changed window is answered; a repeat of the same number stays silent.
        if (const quint32 window = body.number(4); window != std::exchange(m_ownWindow, window))
            send(RtmpMessage::control(Type::WindowSize, window));
        break;
    case Type::UserControl:
        if (const auto ping = UserControl::parse(message.body);
            ping && ping->event == UserControl::Event::Ping)
            send(UserControl{UserControl::Event::Pong, ping->subject}.toMessage());
        else
            messages.push_back(std::move(message));
        break;
    case Type::Aggregate:
        unpack(message, messages);
        break;
    case Type::PrefixedData:
    case Type::PrefixedSharedObject:
    case Type::PrefixedCommand:
        // Adds 3, so 15, 16 and 17 become 18, 19 and 20; the byte removed next is the prefix.
        message.type = Type(int(message.type) + prefixedToPlain);
        message.body.remove(0, 1);
        [[fallthrough]];
    default:
        messages.push_back(std::move(message));
    }
    m_hasFailed |= body.hasFailed();
}

void RtmpProtocol::unpack(const RtmpMessage &aggregate, std::vector<RtmpMessage> &messages)
{
    ByteReader bytes(aggregate.body);
    std::optional<quint32> offsetMs;
    while (!bytes.atEnd()) {
        const auto type = Type(bytes.number(1));
        const quint32 size = bytes.number(3);
        // 0x00123401 becomes 0x01001234.
        const quint32 timestampMs = std::rotr(bytes.number(4), 8); // Its top byte comes last.
        bytes.take(3); // A stream id, which the aggregate's own overrides.
        const QByteArrayView body = bytes.take(size);
        bytes.take(4); // The part's size once more.

        // The first part takes the aggregate's time and the others keep their distance: at 5000,
        // parts stamped 100 and 140 become 5000 and 5040.
        if (!offsetMs)
            offsetMs = aggregate.timestampMs - timestampMs;
        if (!bytes.hasFailed() && (type == Type::Audio || type == Type::Video || type == Type::Data))
            messages.push_back({type, aggregate.streamId, timestampMs + *offsetMs, body.toByteArray()});
    }
    m_hasFailed |= bytes.hasFailed();
}

void RtmpProtocol::acknowledge(qsizetype byteCount)
{
    // Unsigned subtraction survives the wrap: 100 received after 4294967000 acknowledged makes
    // 396.
    m_receivedBytes += quint32(byteCount);
    // At half the window, so that a peer that waits for it never has to.
    if (m_peerWindow > 0 && m_receivedBytes - m_acknowledgedBytes > m_peerWindow / 2) {
        m_acknowledgedBytes = m_receivedBytes;
        send(RtmpMessage::control(Type::Acknowledgement, m_receivedBytes));
    }
}
