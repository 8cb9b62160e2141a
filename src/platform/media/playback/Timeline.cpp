#include "platform/media/playback/Timeline.h"

namespace {

/// Sound and picture are interleaved loosely, and either may leave gaps, but not by more than this.
constexpr Milliseconds longestStep = 10s;
/// Within one kind, a smaller step back is jitter and a larger one is a restart.
constexpr Milliseconds longestJitter = 200ms;
constexpr Milliseconds stepOverABreak = 40ms;

} // namespace

Timeline::Timeline(PlaybackSource source)
    : m_source(source)
{
}

Milliseconds Timeline::place(const MediaPacket &packet)
{
    auto &lastOfKind = m_lastTimeOfKind[size_t(packet.kind)];
    if (const auto previous = std::exchange(m_lastTimestampMs, packet.timestampMs)) {
        const Milliseconds step(qint32(packet.timestampMs - *previous));
        m_lastTime += step;
        if (std::chrono::abs(step) > longestStep || (lastOfKind && m_lastTime < *lastOfKind - longestJitter))
            m_lastTime = m_newestTime + stepOverABreak;
    } else if (m_source == PlaybackSource::Recording) {
        m_lastTime = Milliseconds(packet.timestampMs);
    }
    m_newestTime = std::max(m_newestTime, m_lastTime);
    lastOfKind = std::max(m_lastTime, lastOfKind.value_or(m_lastTime));
    return *lastOfKind;
}
