#pragma once

#include "platform/core/Timer.h"
#include "platform/media/codec/VideoDecoder.h"
#include "platform/media/playback/SoundFeed.h"

/// Brings decoded pictures and sound out at their time. It owns the playing position.
class Presenter : public QObject
{
    Q_OBJECT

public:
    Milliseconds position() const { return std::chrono::floor<Milliseconds>(m_clock.position()); }
    void setPosition(Milliseconds position) { m_clock.moveBy(position - m_clock.position()); }
    bool isRunning() const { return m_clock.isRunning(); }
    void setRunning(bool isRunning);

    SoundFeed &sound() { return m_sound; }
    void add(TimedPicture picture) { m_pictures.push_back(std::move(picture)); }
    int waitingPictureCount() const { return int(m_pictures.size()); }
    /// Stops, and drops all that waits. The next picture is shown as soon as it is there.
    void clear();
    /// Brings out what is due. While running it also does so by itself.
    void present();

signals:
    void pictureDue(const Picture &picture);
    /// It has presented by itself, so there may be room for more.
    void advanced();

private:
    PlaybackClock m_clock;
    SoundFeed m_sound;
    std::deque<TimedPicture> m_pictures;
    bool m_hasShownAPicture = false;
    Timer m_timer{[this] {
        present();
        emit advanced();
    }};
};
