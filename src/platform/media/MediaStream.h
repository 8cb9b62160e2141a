#pragma once

#include "platform/core/Timer.h"
#include "platform/rtmp/RtmpStream.h"

/// What playing and publishing share: status reports, and a close that always comes to an end.
/// A stream is used once. It may outlive its connection, and its signals come from the event loop.
class MediaStream : public QObject
{
    Q_OBJECT

public:
    /// Ends in exactly one "Play.Stop" or "Unpublish.Success", within a second, whatever the server and the
    /// connection do. Nothing else is reported from here on.
    void close();

signals:
    void statusReported(const QString &code);

protected:
    MediaStream(RtmpConnection &connection, QLatin1StringView closedCode);

    bool isOpen() const { return m_state == State::Open; }
    RtmpStream &stream() { return m_stream; }
    /// For a status of the stream's own making.
    void reportLater(QLatin1StringView code);

    /// A status from the server, while the stream is open.
    virtual void handleStatus(const QString &code) = 0;
    virtual void stopMedia() = 0;
    /// Whether the server has already ended the stream, so that no confirmation is to be expected.
    virtual bool hasServerEnded() const = 0;

private:
    enum class State { Open, Closing, Closed };

    void finishClosing();

    RtmpStream m_stream;
    QLatin1StringView m_closedCode;
    State m_state = State::Open;
    bool m_isConnectionLost = false;
    Timer m_confirmationTimer{[this] { finishClosing(); }};
};
