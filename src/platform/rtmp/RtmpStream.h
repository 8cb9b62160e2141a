#pragma once

#include "platform/core/Clock.h"
#include "platform/rtmp/RtmpMessage.h"

#include <QObject>
#include <QPointer>

class RtmpAttempt;
class RtmpConnection;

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
    /// The server's codes, and "NetStream.Failed" when it does not create the stream.
    void statusReported(const QString &code);
    void metadataReceived(const Value &metadata);
    void packetReceived(const MediaPacket &packet);
    /// The server has announced the end of the stream's data.
    void dataEnded();
    /// `unsentBytes()` has gone down.
    void bytesSent();
    /// The connection has ended; nothing more will come.
    void connectionLost();

private:
    /// With the id that the server gave, or 0 for none.
    void begin(quint32 id);
    void command(const QString &name, std::vector<Value> arguments = {});
    void post(RtmpMessage message);
    void receive(const RtmpMessage &message);
    void receiveData(const QByteArray &body);

    QPointer<RtmpAttempt> m_attempt;
    /// 0 until the server has created the stream.
    quint32 m_id = 0;
    bool m_isRefused = false;
    std::optional<Milliseconds> m_bufferLength;
    std::vector<RtmpMessage> m_waiting;
    qint64 m_waitingBytes = 0;
};
