#pragma once

#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/RtmpStream.h"

/// A connection with one stream, which keeps all that arrives and decodes nothing.
struct StreamClient : QObject {
    explicit StreamClient(const QString &address, std::vector<Value> arguments = {});

    /// The H.264 packets but for the configuration.
    QList<MediaPacket> pictures() const;

    RtmpConnection connection;
    std::unique_ptr<RtmpStream> stream;
    /// The stream's codes without "NetStream.", with "end" for the end of its data and "lost" for that of
    /// its connection.
    QStringList heard;
    Value metadata;
    QList<MediaPacket> packets;
};
