#pragma once

#include "platform/core/Clock.h"
#include "platform/device/media/CaptureHardware.h"

#include <QObject>

#include <optional>

struct MicrophoneSettings {
    int sampleRate = 44100;
    /// From 0 to 100; 50 leaves the level as it is.
    int gain = 50;
};

/// An open microphone of the `Device`, which closes when its last user lets go. It passes on every sound:
/// there is no echo suppression, no loop-back to the speaker and no level that counts as silence.
class Microphone : public QObject
{
    Q_OBJECT

public:
    /// Null when there is no such microphone.
    static std::shared_ptr<Microphone> open(int index, const MicrophoneSettings &settings);

    const MicrophoneSettings &settings() const { return m_settings; }

signals:
    /// The time is that of the first sample, on the `Clock`.
    void soundReady(const QList<qint16> &samples, Milliseconds time);

private:
    explicit Microphone(const MicrophoneSettings &settings);

    void takeSamples(QList<qint16> samples);

    MicrophoneSettings m_settings;
    std::optional<std::chrono::microseconds> m_nextTime;
    std::unique_ptr<Capture> m_capture;
};
