#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Value.h"

#include <QObject>

class RtmpConnection;

/// One audio or video message; its body opens with the bytes that name the codec.
struct MediaPacket {
    enum class Kind { Audio, Video };

    Kind kind = Kind::Video;
    /// As on the wire, so it wraps at 32 bits.
    quint32 timestampMs = 0;
    QByteArray body;
};

/// One message stream of a connection: its commands and its packets, without buffering or codecs.
/// Commands given before the server has created the stream wait for that. It may outlive its connection.
class RtmpStream : public QObject
{
    Q_OBJECT

public:
    explicit RtmpStream(RtmpConnection &connection);
    /// Deletes the stream on the server.
    ~RtmpStream() override;

    void play(const QString &name);
    void pause(Milliseconds position);
    void resume(Milliseconds position);
    void seek(Milliseconds position);
    /// Tells the server how far ahead of the playing position it may send.
    void setBufferLength(Milliseconds length);

    void publish(const QString &name);
    void sendMetadata(const Value &metadata);
    void send(const MediaPacket &packet);
    /// What the connection has not yet handed to the system.
    qint64 unsentBytes() const;

    /// Asks the server to stop playing or publishing. Not every server confirms that.
    void close();

signals:
    void statusReported(const QString &code);
    void metadataReceived(const Value &metadata);
    void packetReceived(const MediaPacket &packet);
    /// The server has announced the end of the stream's data.
    void dataEnded();
    /// `unsentBytes()` has gone down.
    void bytesSent();
    /// The connection has ended; nothing more will come.
    void connectionLost();
};
