/*
 * Queues outgoing packets and sheds load as they come in, not as they leave. Once `push` finds the
 * queue too long or too large, it drops the waiting video and keeps further video out until a key
 * frame arrives while the queue is no longer behind.
 */
#include "platform/media/publishing/SendQueue.h"

#include "platform/media/codec/PacketHeader.h"

namespace {

using Kind = MediaPacket::Kind;
using Role = PacketHeader::Role;

bool hasRole(const MediaPacket &packet, Role role)
{
    const auto header = PacketHeader::read(packet);
    return header && header->role == role;
}

} // namespace

void SendQueue::push(MediaPacket packet)
{
    const bool isBehind = backlogBefore(packet) > longestBacklog || m_bytes + packet.body.size() > mostBytes;
    if (isBehind && !std::exchange(m_needsKeyFrame, true))
        drop(Kind::Video, 0);

    if (packet.kind == Kind::Video && m_needsKeyFrame && !hasRole(packet, Role::Configuration)) {
        if (isBehind || !hasRole(packet, Role::KeyFrame))
            return;
        m_needsKeyFrame = false;
    }

    m_bytes += packet.body.size();
    m_packets.push_back(std::move(packet));
    // Going down to half the cap leaves room; otherwise nearly every further packet would set off
    // another drop.
    if (m_bytes > mostBytes)
        drop(Kind::Audio, mostBytes / 2);
}

std::optional<MediaPacket> SendQueue::pop()
{
    if (m_packets.empty())
        return std::nullopt;
    MediaPacket packet = std::move(m_packets.front());
    m_packets.pop_front();
    m_bytes -= packet.body.size();
    return packet;
}

Milliseconds SendQueue::backlogBefore(const MediaPacket &packet) const
{
    // The signed cast carries the difference over the wrap: 20 after 4294967286 gives 30 ms, and
    // an earlier timestamp gives a negative backlog.
    return m_packets.empty() ? 0ms : Milliseconds(qint32(packet.timestampMs - m_packets.front().timestampMs));
}

/// The oldest go first.
void SendQueue::drop(Kind kind, qsizetype bytesToKeep)
{
    std::erase_if(m_packets, [&](const MediaPacket &packet) {
        if (m_bytes <= bytesToKeep || packet.kind != kind || hasRole(packet, Role::Configuration))
            return false;
        m_bytes -= packet.body.size();
        return true;
    });
}
