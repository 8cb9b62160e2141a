#pragma once

#include "platform/media/playback/Timeline.h"
#include "platform/media/playback/Track.h"

/// The packets of a stream between their arrival and their decoding, and a recording's recent past.
class PacketBuffer
{
public:
    explicit PacketBuffer(PlaybackSource source);

    /// Says whether the packet is one more to play.
    bool add(const MediaPacket &packet);
    /// Keeps only the codecs' configurations.
    void clear();
    /// What the buffer has already had is about to come again, and is to be ignored.
    void expectRepeats();
    void forgetPlayed(Milliseconds position);
    /// The stream's description says that pictures will come, though none may have yet.
    void expectVideo() { m_video.hasAppeared = true; }

    Track &audio() { return m_audio.track; }
    Track &video() { return m_video.track; }

    /// Nothing until the first packet.
    std::optional<Milliseconds> newestTime() const { return m_newestTime; }
    /// How much of the room ahead of the position is used, from 0 to 1 and beyond.
    double fill(Milliseconds position) const;
    /// The track whose key frames decide where playing can begin.
    const Track &leadingTrack() const { return m_video.track.isEmpty() ? m_audio.track : m_video.track; }

private:
    struct Lane {
        Track track;
        QByteArray configuration;
        std::optional<quint32> lastTimestampMs;
        bool isRepeating = false;
        /// The stream has had a packet of this kind, a configuration included, or has announced one.
        bool hasAppeared = false;
    };

    bool awaitsKeyFrame(quint32 soundTimestampMs);

    PlaybackSource m_source;
    Timeline m_timeline;
    Lane m_audio;
    Lane m_video;
    std::optional<Milliseconds> m_newestTime;
    std::optional<quint32> m_soundWaitingSinceMs;
};
