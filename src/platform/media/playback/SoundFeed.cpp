#include "platform/media/playback/SoundFeed.h"

#include "platform/device/Device.h"

namespace {

/// Sound that is off by less than this pulls the clock; beyond it, the sound is cut or padded to fit.
constexpr Milliseconds tolerance = 150ms;
/// The clock follows what is heard by this fraction at a time, so that it does not leap.
constexpr int smoothing = 3;

static_assert(SoundFeed::lead + tolerance < Speaker::capacity && SoundFeed::startingLead < Speaker::capacity);

PlaybackClock::Duration lengthOf(const QList<qint16> &samples)
{
    return PlaybackClock::Duration(1s) * samples.size() / (Speaker::sampleRate * Speaker::channelCount);
}

QList<qint16> silence(PlaybackClock::Duration length)
{
    return QList<qint16>(length * Speaker::sampleRate / 1s * Speaker::channelCount);
}

} // namespace

bool SoundFeed::open()
{
    if (!std::exchange(m_hasTriedToOpen, true)) {
        m_speaker = Device::current().openSpeaker();
        m_isStarting = true;
        setVolume(m_volume);
    }
    return m_speaker != nullptr;
}

void SoundFeed::close()
{
    m_sounds.clear();
    m_heard.forget();
    m_speaker.reset();
    m_hasTriedToOpen = false;
}

void SoundFeed::feed(PlaybackClock &clock)
{
    const Milliseconds ahead = m_isStarting ? startingLead : lead;
    for (; !m_sounds.empty() && m_sounds.front().time <= clock.position() + ahead; m_sounds.pop_front()) {
        const TimedSound &sound = m_sounds.front();
        const auto delay = m_speaker->delay();
        const auto earliness = sound.time - (clock.position() + delay);
        // An empty speaker has stopped, so what it said before no longer holds.
        if (delay == 0us)
            m_heard.forget();
        // What a full speaker is given is lost, and one that does not play is full soon.
        if (earliness < -tolerance || delay + lengthOf(sound.samples) > Speaker::capacity) {
            m_heard.forget();
            continue;
        }
        if (earliness > tolerance || (delay == 0us && earliness > 0us)) {
            m_speaker->write(silence(earliness));
            m_heard.forget();
        } else {
            clock.moveBy((m_heard.read(sound.time - delay) - clock.position()) / smoothing);
        }
        m_speaker->write(sound.samples);
    }
    // Sound is left over once the speaker has been filled.
    m_isStarting &= m_sounds.empty();
}

void SoundFeed::setPaused(bool isPaused)
{
    m_heard.forget();
    if (m_speaker)
        m_speaker->setPaused(isPaused);
}

void SoundFeed::setVolume(double volume)
{
    m_volume = volume;
    if (m_speaker)
        m_speaker->setVolume(volume);
}
