/*
 * Models playback by arithmetic: how much has been heard follows from the last known position, the
 * time since then and the speed, and never exceeds what was written. Writing and pausing first
 * move that position up to now, so a change counts only from then on.
 */
#include "support/media/FakeSpeaker.h"

using std::chrono::microseconds;

FakeSpeaker::FakeSpeaker(double speed, Handler onWrite, Milliseconds startingFill)
    : m_speed(speed)
    , m_onWrite(std::move(onWrite))
    , m_startingFill(startingFill)
{
}

microseconds FakeSpeaker::heard() const
{
    const Milliseconds span = m_isPaused || !m_hasStarted ? 0ms : Clock::now() - m_heardAt;
    return std::min(m_heard + std::chrono::round<microseconds>(span * m_speed), written());
}

void FakeSpeaker::write(const QList<qint16> &samples)
{
    // Has to come before the frames are added, or time spent with nothing left to play would count
    // as playing the new ones.
    catchUp();
    m_writtenFrames += samples.size() / channelCount;
    m_hasStarted |= written() >= m_startingFill;
    if (m_onWrite)
        m_onWrite(samples);
}

microseconds FakeSpeaker::delay() const
{
    constexpr Milliseconds period = 25ms;
    // Rounds up to whole periods: 30 ms still unheard are told as 50 ms, and none as 0.
    return (written() - heard() + period - 1us) / period * period;
}

void FakeSpeaker::setPaused(bool isPaused)
{
    catchUp();
    m_isPaused = isPaused;
}

microseconds FakeSpeaker::written() const
{
    return microseconds(1s) * m_writtenFrames / sampleRate;
}

void FakeSpeaker::catchUp()
{
    m_heard = heard();
    m_heardAt = Clock::now();
}
