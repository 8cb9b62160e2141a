#include "platform/media/Microphone.h"

#include "platform/device/Device.h"

using std::chrono::microseconds;

namespace {

constexpr int neutralGain = 50;
/// Samples that come later than this were not delayed: those before them are lost.
constexpr Milliseconds longestJitter = 300ms;
constexpr int smoothing = 32;

} // namespace

Microphone::Microphone(const MicrophoneSettings &settings)
    : m_settings(settings)
{
}

std::shared_ptr<Microphone> Microphone::open(int index, const MicrophoneSettings &settings)
{
    std::shared_ptr<Microphone> microphone(new Microphone(settings));
    microphone->m_capture = Device::current().captureHardware().openMicrophone(
        index, settings.sampleRate, std::bind_front(&Microphone::takeSamples, microphone.get()));
    return microphone->m_capture ? microphone : nullptr;
}

void Microphone::takeSamples(QList<qint16> samples)
{
    for (qint16 &sample : samples)
        sample = qint16(std::clamp(sample * m_settings.gain / neutralGain, INT16_MIN, INT16_MAX));

    // Counting samples gives even times but drifts from the clock; arrivals are true to it but uneven.
    const microseconds length = microseconds(1s) * samples.size() / m_settings.sampleRate;
    const microseconds byArrival = Clock::now() - length;
    const microseconds byCount = m_nextTime.value_or(byArrival);
    const microseconds error = byArrival - byCount;
    const microseconds time = error > longestJitter ? byArrival : byCount + error / smoothing;
    m_nextTime = time + length;
    emit soundReady(samples, std::chrono::round<Milliseconds>(time));
}
