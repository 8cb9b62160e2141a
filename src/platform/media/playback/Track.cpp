/*
 * Hands packets out by moving a cursor and keeps them afterwards, so that playing can go back to
 * them. One byte count covers all packets and another those before the cursor; whatever moves the
 * cursor or drops a packet must keep both in step.
 */
#include "platform/media/playback/Track.h"

namespace {

/// The configuration is mostly shared, but a peer could send a new one with every packet.
qsizetype bytesOf(const BufferedPacket &buffered)
{
    return qsizetype(sizeof buffered) + buffered.packet.body.size() + buffered.configuration.size();
}

} // namespace

void Track::append(BufferedPacket packet)
{
    m_bytes += bytesOf(packet);
    m_packets.push_back(std::move(packet));
}

std::vector<BufferedPacket> Track::take(Milliseconds until, int count)
{
    std::vector<BufferedPacket> taken;
    while (std::ssize(taken) < count && !isAllTaken() && m_packets[m_cursor].time <= until) {
        // Copied, not moved, since `moveTo` may bring the cursor back to it.
        taken.push_back(m_packets[m_cursor++]);
        m_takenBytes += bytesOf(taken.back());
    }
    return taken;
}

void Track::moveTo(Milliseconds time)
{
    // At most one of the two loops moves the cursor.
    while (m_cursor > 0 && m_packets[m_cursor - 1].time >= time)
        m_takenBytes -= bytesOf(m_packets[--m_cursor]);
    while (!isAllTaken() && m_packets[m_cursor].time < time)
        m_takenBytes += bytesOf(m_packets[m_cursor++]);
}

void Track::forget(Milliseconds time, qsizetype maxBytes)
{
    // Only taken packets go, even when the cap is exceeded. The cursor steps back with each,
    // because removing the front shifts the indexes.
    for (; m_cursor > 0 && (m_packets.front().time < time || m_takenBytes > maxBytes); --m_cursor) {
        m_bytes -= bytesOf(m_packets.front());
        m_takenBytes -= bytesOf(m_packets.front());
        m_packets.pop_front();
    }
}

std::optional<Milliseconds> Track::keyFrameUpTo(Milliseconds time) const
{
    // Searched from the back to find the latest: with key frames at 0, 2000 and 4000, a time of
    // 3500 gives 2000.
    const auto found = std::find_if(m_packets.rbegin(), m_packets.rend(), [&](const BufferedPacket &packet) {
        return packet.isKeyFrame && packet.time <= time;
    });
    return found == m_packets.rend() ? std::nullopt : std::optional(found->time);
}

std::optional<Milliseconds> Track::keyFrameFrom(Milliseconds time) const
{
    const auto found = std::ranges::find_if(
        m_packets, [&](const BufferedPacket &packet) { return packet.isKeyFrame && packet.time >= time; });
    return found == m_packets.end() ? std::nullopt : std::optional(found->time);
}
