#pragma once

#include "platform/core/Value.h"

#include <QByteArray>

#include <optional>

/// One whole message, as it is before it is cut into chunks.
struct RtmpMessage {
    enum class Type : quint8 {
        ChunkSize = 1,
        Abort = 2,
        Acknowledgement = 3,
        UserControl = 4,
        WindowSize = 5,
        PeerBandwidth = 6,
        Audio = 8,
        Video = 9,
        PrefixedData = 15,
        PrefixedSharedObject = 16,
        PrefixedCommand = 17,
        Data = 18,
        SharedObject = 19,
        Command = 20,
        Aggregate = 22,
    };

    static constexpr qsizetype maxBodySize = 8 << 20;

    /// One of the protocol's own messages whose body is a single number.
    static RtmpMessage control(Type type, quint32 number);

    bool operator==(const RtmpMessage &) const = default;

    Type type = Type::Command;
    quint32 streamId = 0;
    quint32 timestampMs = 0;
    QByteArray body;
};

/// One audio or video message; its body opens with the bytes that name the codec.
struct MediaPacket {
    enum class Kind { Audio, Video };

    /// Nothing for a message of another type, or an empty one.
    static std::optional<MediaPacket> from(const RtmpMessage &message);
    RtmpMessage toMessage(quint32 streamId = 0) const;

    Kind kind = Kind::Video;
    /// As on the wire, so it wraps at 32 bits.
    quint32 timestampMs = 0;
    QByteArray body;
};

/// A call, an answer or a status report.
struct RtmpCommand {
    static std::optional<RtmpCommand> parse(QByteArrayView body);
    RtmpMessage toMessage(quint32 streamId = 0) const;

    /// Null when there are fewer.
    Value argument(size_t index) const;

    QString name;
    std::vector<Value> arguments;
    /// Pairs an answer with its call; 0 asks for no answer.
    qint32 transaction = 0;
    /// Null in all but "connect" and its answer.
    Value properties;
};

/// An event of a stream, or a ping.
struct UserControl {
    enum class Event : quint16 { StreamBegin = 0, StreamEnd = 1, BufferLength = 3, Ping = 6, Pong = 7 };

    static std::optional<UserControl> parse(QByteArrayView body);
    RtmpMessage toMessage() const;

    Event event = Event::StreamBegin;
    /// The stream's id, or the time of a ping.
    quint32 subject = 0;
    quint32 bufferMs = 0;
};
