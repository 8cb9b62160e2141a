#pragma once

#include "platform/rtmp/RtmpStream.h"

#include <array>
#include <optional>

enum class PlaybackSource { Live, Recording };

/// Turns the timestamps of the wire, which wrap, restart and jump, into a time that only runs on.
/// A live stream's time begins at 0, a recording's at its first timestamp.
class Timeline
{
public:
    explicit Timeline(PlaybackSource source);

    Milliseconds place(const MediaPacket &packet);

private:
    PlaybackSource m_source;
    std::optional<quint32> m_lastTimestampMs;
    Milliseconds m_lastTime = 0ms;
    Milliseconds m_newestTime = 0ms;
    std::array<std::optional<Milliseconds>, 2> m_lastTimeOfKind;
};
