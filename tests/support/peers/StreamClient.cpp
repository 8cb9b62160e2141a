/*
 * Opens a connection, makes a stream on it and records its signals as they come. Status codes, the
 * end of the data and the loss of the connection share one list, so a test can check their order.
 */
#include "support/peers/StreamClient.h"

StreamClient::StreamClient(const QString &address, std::vector<Value> arguments)
{
    connection.connectTo(address, std::move(arguments));
    stream = std::make_unique<RtmpStream>(connection);
    const RtmpStream *source = stream.get();
    connect(source, &RtmpStream::statusReported, this,
            [this](const QString &code) { heard.append(code.section('.', 1)); });
    connect(source, &RtmpStream::dataEnded, this, [this] { heard.append("end"); });
    connect(source, &RtmpStream::connectionLost, this, [this] { heard.append("lost"); });
    // Only the latest description is kept.
    connect(source, &RtmpStream::metadataReceived, this, [this](const Value &value) { metadata = value; });
    connect(source, &RtmpStream::packetReceived, this,
            [this](const MediaPacket &packet) { packets.append(packet); });
}

QList<MediaPacket> StreamClient::pictures() const
{
    QList<MediaPacket> result;
    std::ranges::copy_if(packets, std::back_inserter(result), [](const MediaPacket &packet) {
        // The second byte is the packet type of H.264: 1 for pictures, 0 for the configuration. A
        // body that is too short gives an empty rest and is passed over.
        return packet.kind == MediaPacket::Kind::Video && packet.body.mid(1).startsWith('\x01');
    });
    return result;
}
