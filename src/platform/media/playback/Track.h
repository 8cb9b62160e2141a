#pragma once

#include "platform/rtmp/RtmpStream.h"

#include <deque>
#include <optional>
#include <vector>

struct BufferedPacket {
    MediaPacket packet;
    Milliseconds time;
    bool isKeyFrame = false;
    /// The body of the configuration packet that it has to be decoded with, if any.
    QByteArray configuration;
};

/// The buffered packets of one kind in order of time, with a cursor between those taken and those to come.
class Track
{
public:
    void append(BufferedPacket packet);
    /// Takes up to `count` packets that are not later than `until`.
    std::vector<BufferedPacket> take(Milliseconds until, int count);
    /// Puts the cursor on the first packet that is not before `time`.
    void moveTo(Milliseconds time);
    /// Lets go of taken packets that are before `time`, and of later ones while it holds too many bytes.
    void forget(Milliseconds time, qsizetype maxBytes);

    bool isEmpty() const { return m_packets.empty(); }
    bool isAllTaken() const { return m_cursor == m_packets.size(); }
    qsizetype untakenBytes() const { return m_bytes - m_takenBytes; }
    std::optional<Milliseconds> keyFrameUpTo(Milliseconds time) const;
    std::optional<Milliseconds> keyFrameFrom(Milliseconds time) const;

private:
    std::deque<BufferedPacket> m_packets;
    size_t m_cursor = 0;
    qsizetype m_bytes = 0;
    qsizetype m_takenBytes = 0;
};
