#pragma once

#include "platform/media/Worker.h"
#include "platform/media/codec/AudioDecoder.h"
#include "platform/media/codec/VideoDecoder.h"
#include "platform/media/playback/SoundFeed.h"
#include "platform/media/playback/Track.h"

/// Decodes a stream's packets off the application thread, one batch at a time.
class DecodeWorker
{
public:
    struct Batch {
        std::vector<BufferedPacket> video;
        std::vector<BufferedPacket> audio;
        /// No video follows, so the decoder is to hold nothing back.
        bool isEndOfVideo = false;
    };

    struct Decoded {
        std::vector<TimedPicture> pictures;
        std::vector<TimedSound> sounds;
    };

    explicit DecodeWorker(std::function<void(Decoded)> handler);

    bool isBusy() const { return m_worker.pendingCount() > 0; }
    void decode(Batch batch);
    /// The next batch does not follow on from the last; one that is under way will come back empty.
    void interrupt() { ++m_run; }

private:
    Decoded decodeOnWorker(const Batch &batch, int run);

    std::function<void(Decoded)> m_handler;
    int m_run = 0;

    // Only the worker touches these.
    int m_decodedRun = 0;
    VideoDecoder m_videoDecoder;
    AudioDecoder m_audioDecoder{Speaker::sampleRate, Speaker::channelCount};
    QByteArray m_videoConfiguration;
    QByteArray m_audioConfiguration;

    Worker m_worker;
};
