#include "bench/driver/SoundReader.h"

#include "bench/driver/Program.h"

namespace {

/// Enough to place a click to a fraction of a millisecond, and little to keep for many minutes.
constexpr int sampleRate = 8000;
/// The station's tone stays far below this, and its clicks rise far above it at once.
constexpr int clickLevel = 8'000;
/// Clicks come 2 s apart; what follows one within this is its own echo in the codec.
constexpr qint64 quietAfterClick = sampleRate / 2;
/// Samples arrive in bursts, each a little late. The earliest arrival in this span after a click tells best
/// when it was heard.
constexpr qint64 narrowingSpan = sampleRate;

/// The sound server's number for the stream that the process plays, once it has one.
std::optional<int> streamOf(qint64 processId)
{
    ChildProcess lister("pactl", {"list", "sink-inputs"});
    if (!lister.succeeds())
        qFatal("pactl cannot list what plays");
    const QString listing = QString::fromUtf8(lister.output());
    const QString owner = QString("application.process.id = \"%1\"").arg(processId);
    for (const QString &entry : listing.split("Sink Input #", Qt::SkipEmptyParts)) {
        if (entry.contains(owner))
            return entry.section('\n', 0, 0).toInt();
    }
    return std::nullopt;
}

} // namespace

SoundReader::SoundReader(qint64 processId)
{
    std::optional<int> stream;
    await(
        [&] {
            letPass(200ms);
            return (stream = streamOf(processId)).has_value();
        },
        "a program plays sound");
    m_recorder.emplace("parec", words(QString("--raw --format=s16le --channels=1 --rate=%1 --latency-msec=5 "
                                              "--monitor-stream=%2")
                                          .arg(sampleRate)
                                          .arg(*stream)));
    m_listener.startRepeating(1ms);
}

void SoundReader::take()
{
    const QByteArray recorded = m_recorder->output();
    const Usage::Seconds now = Usage::now();
    const auto *samples = reinterpret_cast<const qint16 *>(recorded.constData() + m_readBytes);
    const qsizetype count = (recorded.size() - m_readBytes) / qsizetype(sizeof(qint16));
    if (count == 0)
        return;
    m_readBytes += count * qsizetype(sizeof(qint16));
    const qint64 end = m_sampleCount + count;
    const auto heardAt = [&](qint64 sample) {
        return now - Usage::Seconds(double(end - sample) / sampleRate);
    };

    for (Click &click : m_pending)
        click.heard = std::min(click.heard, heardAt(click.sample));
    for (qsizetype index = 0; index < count; ++index) {
        const qint64 sample = m_sampleCount + index;
        if (std::abs(samples[index]) > clickLevel
            && (!m_lastClickSample || sample - *m_lastClickSample > quietAfterClick)) {
            m_lastClickSample = sample;
            m_pending.push_back({sample, heardAt(sample)});
        }
    }
    m_sampleCount = end;
    while (!m_pending.empty() && end - m_pending.front().sample > narrowingSpan) {
        m_clicks.push_back(m_pending.front().heard);
        m_clickSamples.push_back(m_pending.front().sample);
        m_pending.erase(m_pending.begin());
    }
}

std::vector<Usage::Seconds> SoundReader::clicksBySamples() const
{
    std::vector<Usage::Seconds> clicks;
    for (const qint64 sample : m_clickSamples)
        clicks.push_back(m_clicks.front()
                         + Usage::Seconds(double(sample - m_clickSamples.front()) / sampleRate));
    return clicks;
}
