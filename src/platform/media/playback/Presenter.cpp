#include "platform/media/playback/Presenter.h"

namespace {

/// Between pictures that are further apart, the speaker needs tending.
constexpr Milliseconds longestSleep = 100ms;

} // namespace

void Presenter::setRunning(bool isRunning)
{
    if (isRunning == m_clock.isRunning())
        return;
    m_clock.setRunning(isRunning);
    m_sound.setPaused(!isRunning);
    if (isRunning)
        m_timer.startOnce(0ms);
    else
        m_timer.stop();
}

void Presenter::clear()
{
    m_sound.close();
    setRunning(false);
    m_pictures.clear();
    m_hasShownAPicture = false;
}

void Presenter::present()
{
    if (isRunning())
        m_sound.feed(m_clock);

    // Of several pictures that are due, only the last is worth showing.
    Picture due;
    while (!m_pictures.empty()
           && (!m_hasShownAPicture || (isRunning() && m_pictures.front().time <= position()))) {
        due = std::move(m_pictures.front().picture);
        m_pictures.pop_front();
        m_hasShownAPicture = true;
    }

    if (isRunning()) {
        const Milliseconds untilNext =
            m_pictures.empty() ? longestSleep : m_pictures.front().time - position();
        m_timer.startOnce(std::min(untilNext, longestSleep));
    }
    if (!due.isNull())
        emit pictureDue(due);
}
