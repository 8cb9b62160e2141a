/*
 * Takes a stream from open through closing to closed and reports the closing code once. close()
 * stops the media and asks the server to close; the server's status, the end of the data, a lost
 * connection or the timer, whichever is first, then completes it in finishClosing().
 */
#include "platform/media/MediaStream.h"

namespace {

constexpr Milliseconds confirmationWait = 900ms;

} // namespace

MediaStream::MediaStream(RtmpConnection &connection, QLatin1StringView closedCode)
    : m_stream(connection)
    , m_closedCode(closedCode)
{
    connect(&m_stream, &RtmpStream::statusReported, this, [this](const QString &code) {
        if (isOpen())
            handleStatus(code);
        else if (code == m_closedCode)
            finishClosing();
    });
    // Some servers confirm a close with no more than this.
    connect(&m_stream, &RtmpStream::dataEnded, this, &MediaStream::finishClosing);
    connect(&m_stream, &RtmpStream::connectionLost, this, [this] {
        m_isConnectionLost = true;
        finishClosing();
    });
}

void MediaStream::close()
{
    if (!isOpen())
        return;
    m_state = State::Closing;
    // Even with nothing to wait for, the end goes through the timer, so the closing code is not
    // emitted from within close().
    m_confirmationTimer.startOnce(m_isConnectionLost || hasServerEnded() ? 0ms : confirmationWait);
    stopMedia();
    m_stream.close();
}

void MediaStream::reportLater(QLatin1StringView code)
{
    // The state is checked when the timer fires, so a status still waiting when close() is called
    // is dropped.
    Timer::after(0ms, this, [this, code] {
        if (isOpen())
            emit statusReported(code);
    });
}

void MediaStream::finishClosing()
{
    if (m_state != State::Closing)
        return;
    m_state = State::Closed;
    m_confirmationTimer.stop();
    emit statusReported(m_closedCode);
}
