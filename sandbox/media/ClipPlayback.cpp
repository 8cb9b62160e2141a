/*
 * Paces a clip by the clock: `sendWhatIsDue` compares the time of the next frame with the viewer's
 * position plus a lead, and sends until it is far enough ahead, the connection is backed up or a
 * recording ends. The timer and the peer's `bytesSent` signal call it again, as do changes of
 * buffer or position. A pause leaves both in place and is checked there.
 */
#include "sandbox/media/ClipPlayback.h"

namespace sandbox {
namespace {

/// Small, so that the first picture leaves before the later ones are encoded.
constexpr qint64 maxBacklog = 8 << 10;
/// Lets the viewer's buffer fill although its last picture has yet to play out.
constexpr Milliseconds margin = 300ms;
/// What a live server has at hand for a viewer who joins.
constexpr Milliseconds liveReserve = 2s;

} // namespace

ClipPlayback::ClipPlayback(const Outlet &outlet, std::shared_ptr<Clip> clip,
                           std::optional<Milliseconds> duration, Milliseconds bufferLength)
    : m_outlet(outlet)
    , m_clip(std::move(clip))
    , m_duration(duration)
    , m_bufferLength(bufferLength)
{
    Value metadata = Clip::metadata();
    if (duration)
        metadata.set("duration", *duration / 1.0s);
    outlet.sendMetadata(metadata);
    for (const MediaPacket &configuration : m_clip->configurations())
        outlet.send(configuration);
    connect(outlet.peer, &Peer::bytesSent, this, &ClipPlayback::sendWhatIsDue);
    sendWhatIsDue();
}

void ClipPlayback::setBufferLength(Milliseconds length)
{
    m_bufferLength = length;
    sendWhatIsDue();
}

void ClipPlayback::pause()
{
    m_isPaused = true;
    m_outlet.report(RtmpStatus::pauseNotify);
}

void ClipPlayback::resume(Milliseconds position)
{
    m_outlet.report(RtmpStatus::unpauseNotify);
    // Without a preceding pause the position is ignored, so playback does not jump.
    if (std::exchange(m_isPaused, false))
        moveTo(position);
}

void ClipPlayback::seek(Milliseconds position)
{
    m_outlet.report(RtmpStatus::seekNotify);
    moveTo(position);
}

void ClipPlayback::moveTo(Milliseconds position)
{
    if (m_duration) {
        position = std::clamp(position, 0ms, *m_duration);
        m_origin = Clock::now() - position;
        m_nextFrame = Clip::keyFrameAtOrBefore(position);
        // Lets a finished recording play again after a seek.
        m_hasEnded = false;
    }
    sendWhatIsDue();
}

Milliseconds ClipPlayback::lead() const
{
    return margin + (m_duration ? m_bufferLength : std::min(m_bufferLength, liveReserve));
}

void ClipPlayback::sendWhatIsDue()
{
    if (m_isPaused || m_hasEnded)
        return;
    const Milliseconds position = Clock::now() - m_origin;
    // Drops what a live viewer missed, say during a pause: at 7.4 s the next frame is at least
    // 105, the key frame at 7 s.
    if (!m_duration)
        m_nextFrame = std::max(m_nextFrame, Clip::keyFrameAtOrBefore(position));

    while (m_outlet.peer->isConnected() && m_outlet.peer->unsentBytes() < maxBacklog) {
        const Milliseconds time = Clip::timeOf(m_nextFrame);
        if (m_duration && time >= *m_duration) {
            m_hasEnded = true;
            m_outlet.end(RtmpStatus::playStop);
            return;
        }
        // At 1 s with a buffer of 3 s the lead is 3.3 s, so a recording's frame 65, at 4333 ms,
        // waits 33 ms.
        if (time > position + lead()) {
            m_timer.startOnce(time - position - lead());
            return;
        }
        for (const MediaPacket &packet : m_clip->packets(m_nextFrame++))
            m_outlet.send(packet);
    }
}

} // namespace sandbox
