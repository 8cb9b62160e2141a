#pragma once

#include "bench/Usage.h"
#include "platform/core/Timer.h"
#include "support/peers/ChildProcess.h"

#include <optional>
#include <vector>

/// Records what one program plays on the benchmark's sound server, apart from what the others play, and notes
/// when each click that the station puts into its sound was heard.
class SoundReader
{
public:
    /// Waits until the program has begun to play.
    explicit SoundReader(qint64 processId);

    /// In the order heard.
    const std::vector<Usage::Seconds> &clicks() const { return m_clicks; }
    /// The same, each counted from the first by the samples recorded between them rather than by the time
    /// between their arrivals: the sound server's clock, where the machine's holds for the others.
    std::vector<Usage::Seconds> clicksBySamples() const;

private:
    struct Click {
        qint64 sample;
        Usage::Seconds heard;
    };

    void take();

    std::optional<ChildProcess> m_recorder;
    qsizetype m_readBytes = 0;
    qint64 m_sampleCount = 0;
    std::optional<qint64> m_lastClickSample;
    /// Clicks whose time can still be narrowed down by later arrivals.
    std::vector<Click> m_pending;
    std::vector<Usage::Seconds> m_clicks;
    std::vector<qint64> m_clickSamples;
    Timer m_listener{[this] { take(); }};
};
