#include "platform/media/playback/PacketBuffer.h"

#include "platform/media/codec/PacketHeader.h"

namespace {

constexpr Milliseconds mostTimeAhead = 60s;
constexpr qsizetype mostBytesAhead = 32 << 20;
constexpr Milliseconds mostTimeBehind = 30s;
constexpr qsizetype mostBytesBehind = 8 << 20;
/// Sound waits this long for the first key frame of a stream that has announced pictures, then plays alone.
constexpr Milliseconds longestKeyFrameWait = 5s;

} // namespace

PacketBuffer::PacketBuffer(PlaybackSource source)
    : m_source(source)
    , m_timeline(source)
{
}

bool PacketBuffer::add(const MediaPacket &packet)
{
    const auto header = PacketHeader::read(packet);
    if (!header)
        return false;
    Lane &lane = packet.kind == MediaPacket::Kind::Audio ? m_audio : m_video;
    lane.hasAppeared = true;
    if (header->role == PacketHeader::Role::Configuration) {
        lane.configuration = packet.body;
        return false;
    }
    if (&lane == &m_audio && awaitsKeyFrame(packet.timestampMs))
        return false;

    const bool isKeyFrame = header->role == PacketHeader::Role::KeyFrame;
    if (lane.lastTimestampMs ? lane.isRepeating && packet.timestampMs <= lane.lastTimestampMs : !isKeyFrame)
        return false;
    lane.isRepeating = false;
    lane.lastTimestampMs = packet.timestampMs;

    const Milliseconds time = m_timeline.place(packet);
    m_newestTime = std::max(time, m_newestTime.value_or(time));
    lane.track.append({packet, time, isKeyFrame, lane.configuration});
    return true;
}

void PacketBuffer::clear()
{
    for (Lane *lane : {&m_audio, &m_video})
        *lane = {.configuration = lane->configuration, .hasAppeared = lane->hasAppeared};
    m_newestTime.reset();
    m_soundWaitingSinceMs.reset();
    if (m_source == PlaybackSource::Recording)
        m_timeline = Timeline(m_source);
}

void PacketBuffer::expectRepeats()
{
    m_audio.isRepeating = m_video.isRepeating = true;
}

void PacketBuffer::forgetPlayed(Milliseconds position)
{
    // Even a live stream keeps a little, so that its video counts as present between two pictures.
    const Milliseconds kept = m_source == PlaybackSource::Recording ? mostTimeBehind : 1s;
    for (Lane *lane : {&m_audio, &m_video})
        lane->track.forget(position - kept, mostBytesBehind);
}

/// Picture and sound start together, at a key frame, and so does the time that fills the buffer.
bool PacketBuffer::awaitsKeyFrame(quint32 soundTimestampMs)
{
    if (!m_video.hasAppeared || m_video.lastTimestampMs || m_audio.lastTimestampMs)
        return false;
    const quint32 since = m_soundWaitingSinceMs.value_or(soundTimestampMs);
    m_soundWaitingSinceMs = since;
    return Milliseconds(qint32(soundTimestampMs - since)) < longestKeyFrameWait;
}

double PacketBuffer::fill(Milliseconds position) const
{
    const std::chrono::duration<double> timeAhead = m_newestTime.value_or(position) - position;
    const double bytesAhead = double(m_audio.track.untakenBytes() + m_video.track.untakenBytes());
    return std::max(timeAhead / mostTimeAhead, bytesAhead / mostBytesAhead);
}
