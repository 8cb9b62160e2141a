/*
 * Completes the handshake, grants a connect and spoils the connection in the same breath, so that
 * a client's handling of a loss right after success can be tested. Each socket has a protocol
 * state of its own, while the count of grants is shared by all of them.
 */
#include "support/peers/CurtRtmpServer.h"

#include "platform/rtmp/RtmpProtocol.h"
#include "platform/rtmp/RtmpStatus.h"

#include <QTcpSocket>

namespace {

// The bytes that follow the grant; none when the connection is simply closed.
QByteArray aftermath(CurtRtmpServer::Ending ending)
{
    using enum CurtRtmpServer::Ending;
    // The first byte of a chunk: its form in the top two bits, the chunk stream below.
    constexpr char bareChunkOnStreamNine = char(0xC9);
    constexpr char fullChunkOnStreamThree = 0x03;
    switch (ending) {
    case close:
        break;
    case malformedChunk:
        // 0xC9 is 11 001001 in bits: form 3, which has no header and relies on an earlier chunk of
        // stream 9, but there was none.
        return QByteArray(1, bareChunkOnStreamNine);
    case hugeChunkHeader:
        // Timestamp 0, a body of 0xFFFFFF bytes, a command, on message stream 0.
        return QByteArray(1, fullChunkOnStreamThree) + QByteArray::fromHex("000000FFFFFF1400000000");
    }
    return {};
}

} // namespace

CurtRtmpServer::CurtRtmpServer(Ending ending)
    : m_ending(ending)
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            accept(socket);
    });
    m_listener.listen(QHostAddress::LocalHost);
}

QString CurtRtmpServer::address() const
{
    return QString("rtmp://127.0.0.1:%1/app").arg(m_listener.serverPort());
}

void CurtRtmpServer::accept(QTcpSocket *socket)
{
    // The listener owns its sockets at first; this object takes them over.
    socket->setParent(this);
    // Held by the handler below, so it keeps a half-read message between reads and goes with the
    // socket.
    auto protocol = std::make_shared<RtmpProtocol>(Handshake::Role::Server);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, protocol] {
        for (const RtmpMessage &message : protocol->read(socket->readAll())) {
            const auto command = RtmpCommand::parse(message.body);
            // Other messages get no answer of their own.
            if (message.type != RtmpMessage::Type::Command || !command || command->name != "connect")
                continue;
            ++m_grantedCount;
            const Value granted =
                Value::record({{"level", "status"}, {"code", QString(RtmpStatus::connectSuccess)}});
            // Carries the transaction of the call, by which the client knows what is being
            // answered.
            protocol->send(
                RtmpCommand{"_result", {granted}, command->transaction, Value::record()}.toMessage());
            // Grant and aftermath go out in one write, with nothing in between.
            socket->write(protocol->takeOutput() + aftermath(m_ending));
            // Sends what is still waiting before it closes, so the grant is not lost.
            if (m_ending == Ending::close)
                socket->disconnectFromHost();
            return;
        }
        // Without a connect in this data there may still be output, such as the server's part of
        // the handshake.
        socket->write(protocol->takeOutput());
    });
}
