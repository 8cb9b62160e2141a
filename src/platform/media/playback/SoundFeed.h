#pragma once

#include "platform/device/media/Speaker.h"
#include "platform/media/playback/HeardPosition.h"
#include "platform/media/playback/PlaybackClock.h"

#include <deque>
#include <memory>

/// Samples in the speaker's format.
struct TimedSound {
    Milliseconds time;
    QList<qint16> samples;
};

/// Keeps the speaker supplied, and pulls the playback clock to what is being heard. A speaker that stalls
/// only loses sound; it cannot hold the clock up.
class SoundFeed
{
public:
    /// How far ahead of the position sound is handed to the speaker.
    static constexpr Milliseconds lead = 250ms;
    /// A speaker begins to play only once it is nearly full, so a new one is filled this far at once; else
    /// the clock, which follows what is heard, would fall behind by the difference.
    static constexpr Milliseconds startingLead = Speaker::capacity - 50ms;

    /// Opens the speaker, unless that has been tried, and says whether there is one.
    bool open();
    /// Drops all sound that has not been heard.
    void close();

    void add(TimedSound sound) { m_sounds.push_back(std::move(sound)); }
    int waitingCount() const { return int(m_sounds.size()); }
    void feed(PlaybackClock &clock);

    void setPaused(bool isPaused);
    void setVolume(double volume);

private:
    std::unique_ptr<Speaker> m_speaker;
    bool m_hasTriedToOpen = false;
    bool m_isStarting = false;
    std::deque<TimedSound> m_sounds;
    HeardPosition m_heard;
    double m_volume = 1;
};
