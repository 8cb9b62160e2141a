#pragma once

#include "platform/rtmp/RtmpStream.h"

#include <deque>
#include <optional>

/// The packets that a link has not taken yet. When it falls behind, video is dropped up to the next key
/// frame; sound goes only when the queue would outgrow its cap, and a configuration never.
class SendQueue
{
public:
    static constexpr Milliseconds longestBacklog = 800ms;
    static constexpr qsizetype mostBytes = 1 << 20;

    void push(MediaPacket packet);
    std::optional<MediaPacket> pop();

private:
    Milliseconds backlogBefore(const MediaPacket &packet) const;
    void drop(MediaPacket::Kind kind, qsizetype bytesToKeep);

    std::deque<MediaPacket> m_packets;
    qsizetype m_bytes = 0;
    bool m_needsKeyFrame = false;
};
