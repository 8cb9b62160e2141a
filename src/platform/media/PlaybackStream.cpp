/*
 * Feeds a stream's packets to a playout and steers the server, so that a recording is not sent too
 * far ahead and leftovers from before a pause or seek stay out. Packets enter only if takesData()
 * agrees. Each accepted packet and each advance of the playout calls regulateServer(), which
 * tracks the server's pause separately from the user's. A stop from the server only marks that
 * everything has been sent; the user hears of it once the playout runs empty.
 */
#include "platform/media/PlaybackStream.h"

#include "platform/rtmp/RtmpStatus.h"

namespace {

constexpr QLatin1StringView seekAnswerPrefix("NetStream.Seek.");
constexpr Milliseconds seekAnswerWait = 5s;

} // namespace

PlaybackStream::PlaybackStream(RtmpConnection &connection)
    : MediaStream(connection, RtmpStatus::playStop)
{
    connect(&stream(), &RtmpStream::packetReceived, this, [this](const MediaPacket &packet) {
        if (!takesData())
            return;
        m_playout->add(packet);
        regulateServer();
    });
    connect(&stream(), &RtmpStream::metadataReceived, this, [this](const Value &metadata) {
        if (!isOpen())
            return;
        // A live server sends the description first, but may hold pictures back until a key frame. Some
        // describe a stream without pictures as one of width 0.
        if (m_playout && (metadata["videocodecid"].toNumber() > 0 || metadata["width"].toNumber() > 0))
            m_playout->expectVideo();
        emit metadataReceived(metadata);
    });
    connect(&stream(), &RtmpStream::dataEnded, this, &PlaybackStream::endData);
    connect(&stream(), &RtmpStream::connectionLost, this, &PlaybackStream::endData);
}

void PlaybackStream::play(const QString &name, Source source)
{
    // A second call does nothing, since a stream plays one name in its life.
    if (!isOpen() || m_playout)
        return;
    m_source = source;
    m_playout = std::make_unique<Playout>(source);
    m_playout->setBufferTime(m_bufferTime);
    m_playout->setVolume(m_volume);

    const Playout *const playout = m_playout.get();
    connect(playout, &Playout::pictureDue, this, &PlaybackStream::pictureReady);
    connect(playout, &Playout::advanced, this, &PlaybackStream::regulateServer);
    connect(playout, &Playout::filled, this, [this] { reportLater(RtmpStatus::bufferFull); });
    connect(playout, &Playout::ranEmpty, this, [this] {
        // Running empty after the server's stop is the real end, otherwise just a gap. Taking the
        // flag here makes one stop lead to one report.
        reportLater(std::exchange(m_isStopHeldBack, false) ? RtmpStatus::playStop : RtmpStatus::bufferEmpty);
    });

    stream().setBufferLength(m_bufferTime);
    stream().play(name);
}

void PlaybackStream::pause()
{
    setPaused(true);
}

void PlaybackStream::resume()
{
    setPaused(false);
}

void PlaybackStream::togglePause()
{
    setPaused(!m_isPaused);
}

void PlaybackStream::seek(Milliseconds target)
{
    if (!isPlaying() || m_source != Source::Recording)
        return;
    target = std::max(target, 0ms);
    if (!m_playout->seekInBuffer(target)) {
        // The target is not in the buffer, so the server has to send again, even if it had already
        // sent everything.
        m_isAllSent = m_isStopHeldBack = false;
        m_playout->startOver(target);
        // A paused server is sent there as it resumes.
        if (!m_isServerPaused)
            seekServer(target);
    } else if (m_isAllSent) {
        // The target is still buffered and the server will send no second stop, so the held-back
        // one is armed again; an earlier run to the end may have used it up.
        playOut();
    }
    regulateServer();
    reportLater(RtmpStatus::seekNotify);
}

void PlaybackStream::setBufferTime(Milliseconds time)
{
    // Kept even when nothing plays yet, because play() passes it on to the playout and the server.
    m_bufferTime = time;
    if (isPlaying()) {
        m_playout->setBufferTime(time);
        stream().setBufferLength(time);
    }
}

void PlaybackStream::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_playout)
        m_playout->setVolume(m_volume);
}

void PlaybackStream::handleStatus(const QString &code)
{
    if (code.startsWith(seekAnswerPrefix))
        m_unansweredSeeks = std::max(m_unansweredSeeks - 1, 0);

    if (code == RtmpStatus::playStop) {
        if (takesData())
            playOut();
    } else if (code != RtmpStatus::pauseNotify && code != RtmpStatus::unpauseNotify
               && code != RtmpStatus::seekNotify) {
        emit statusReported(code);
    }
}

void PlaybackStream::stopMedia()
{
    if (m_playout)
        m_playout->startOver(time());
}

void PlaybackStream::setPaused(bool isPaused)
{
    // The flag changes only while playing, so a pause before play() has no effect, and a repeated
    // pause is not reported again.
    if (!isPlaying() || std::exchange(m_isPaused, isPaused) == isPaused)
        return;
    reportLater(isPaused ? RtmpStatus::pauseNotify : RtmpStatus::unpauseNotify);
    m_playout->setPaused(isPaused);
    regulateServer();
}

/// Has the server pause while the user does, and while a recording is buffered far enough.
void PlaybackStream::regulateServer()
{
    // The two thresholds keep the server from being switched at every packet. It is paused at a
    // fill of 1, stays paused at 0.7 and is resumed below 0.5.
    const double fullEnough = m_isServerPaused ? 0.5 : 1;
    const bool shouldPause = m_isPaused || (m_source == Source::Recording && m_playout->fill() >= fullEnough);
    // The exchange has to come last: the flag may change only when a command to the server
    // follows.
    if (!isOpen() || m_isAllSent || std::exchange(m_isServerPaused, shouldPause) == shouldPause)
        return;

    if (shouldPause) {
        stream().pause(time());
    } else if (m_source == Source::Live) {
        m_playout->startOver(time());
        stream().resume(time());
    } else {
        // Servers differ on where they go on, and some ignore the position, but all follow a seek.
        const Milliseconds from = m_playout->prepareForResend();
        // The pause flag is already cleared here, so from now on it is the unanswered seek that
        // keeps old packets out.
        seekServer(from);
        stream().resume(from);
    }
}

void PlaybackStream::seekServer(Milliseconds target)
{
    ++m_unansweredSeeks;
    // Each seek restarts the wait. When it runs out the count returns to 0, or a server that never
    // answers would shut out the recording's data for good.
    m_seekTimeout.startOnce(seekAnswerWait);
    stream().seek(target);
}

/// What a recording's server sends after a pause, or before it answers a seek, is left over from before.
bool PlaybackStream::takesData() const
{
    // Once everything is sent this stays false until a seek leaves the buffer, so a repeated stop
    // is ignored as well.
    return isPlaying() && !m_isAllSent
           && (m_source == Source::Live || (!m_isServerPaused && m_unansweredSeeks == 0));
}

void PlaybackStream::playOut()
{
    // Set before the playout learns of the end, because its running empty is reported according to
    // the second flag.
    m_isAllSent = m_isStopHeldBack = true;
    m_playout->endData();
}

void PlaybackStream::endData()
{
    // Without a stop from the server no stop is held back, so running empty is then reported as an
    // empty buffer.
    if (takesData())
        m_playout->endData();
}
