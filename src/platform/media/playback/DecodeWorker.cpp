/*
 * Runs batches through the decoders on a worker and hands each result to the handler. Each batch
 * takes along the run number it was queued under, which is how both sides notice an `interrupt`.
 */
#include "platform/media/playback/DecodeWorker.h"

DecodeWorker::DecodeWorker(std::function<void(Decoded)> handler)
    : m_handler(std::move(handler))
{
}

void DecodeWorker::decode(Batch batch)
{
    m_worker.run(
        [this, batch = std::move(batch), run = m_run] { return decodeOnWorker(batch, run); },
        [this, run = m_run](Decoded decoded) { m_handler(run == m_run ? std::move(decoded) : Decoded()); });
}

DecodeWorker::Decoded DecodeWorker::decodeOnWorker(const Batch &batch, int run)
{
    // Pictures held back from an earlier run are thrown away here, and the decoder is flushed for
    // the new one.
    if (std::exchange(m_decodedRun, run) != run)
        m_videoDecoder.drain();

    Decoded decoded;
    const auto keep = [&](std::vector<TimedPicture> pictures) {
        std::ranges::move(pictures, std::back_inserter(decoded.pictures));
    };
    for (const auto &[packet, time, isKeyFrame, configuration] : batch.video) {
        // The result is kept, as a new configuration can push out the last pictures of the old
        // one.
        if (std::exchange(m_videoConfiguration, configuration) != configuration)
            keep(m_videoDecoder.decode({.kind = packet.kind, .body = configuration}, time));
        keep(m_videoDecoder.decode(packet, time));
    }
    if (batch.isEndOfVideo)
        keep(m_videoDecoder.drain());

    for (const auto &[packet, time, isKeyFrame, configuration] : batch.audio) {
        if (std::exchange(m_audioConfiguration, configuration) != configuration)
            m_audioDecoder.decode({.kind = packet.kind, .body = configuration});
        if (auto samples = m_audioDecoder.decode(packet); !samples.isEmpty())
            decoded.sounds.push_back({time, std::move(samples)});
    }
    return decoded;
}
