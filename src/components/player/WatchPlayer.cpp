/*
 * Plays a live channel or a recording on the stream that the base class owns. CHILD_Connect()
 * makes and starts that stream, and its statuses then come back here to tune the buffer or report
 * the end. Pausing and seeking act on the same stream and do nothing while there is none.
 */
#include "components/player/WatchPlayer.h"

#include "platform/media/PlaybackStream.h"
#include "platform/rtmp/RtmpStatus.h"

namespace {

// The short buffer lets the picture start soon, at first and after the buffer has run dry; the
// long one then rides out gaps.
constexpr Milliseconds startBuffer = 2s;
constexpr Milliseconds mainBuffer = 15s;

} // namespace

WatchPlayer::WatchPlayer(VideoContainer &container)
    : StreamPlayer(container)
{
    // Only a change applies: each stream starts at full volume.
    connect(this, &Player::volChanged, this, [this] {
        if (stream())
            stream()->setVolume(vol() / 100.0);
    });
}

void WatchPlayer::reset()
{
    abandon();
    m_duration = m_total_time = 0;
    setPosition(0);
    setStatus(Status::ready);
    // Deferred, so that stopped never comes from inside reset(). A stop() before it fires cancels
    // it in CHILD_Disconnect().
    m_resetReport.startOnce(0ms);
}

void WatchPlayer::pause()
{
    if (stream())
        stream()->togglePause();
}

void WatchPlayer::seekStart()
{
    if (stream() && status() == Status::playing) {
        // Remembers that the seek caused the pause, so seekEnd() leaves a recording paused that
        // was paused before.
        m_resumesAfterSeek = true;
        stream()->pause();
    }
}

void WatchPlayer::seekEnd(double value)
{
    if (!stream())
        return;
    if (m_duration > 0) {
        // A duration of 250.5 and a slider value of 500 give 125.25, cut to 125 seconds.
        const std::chrono::seconds target(qint64(m_duration * value / seekScale));
        setPosition(target.count());
        stream()->seek(target);
    }
    if (std::exchange(m_resumesAfterSeek, false))
        stream()->resume();
}

std::optional<Milliseconds> WatchPlayer::streamTime() const
{
    return stream() ? std::optional(stream()->time()) : std::nullopt;
}

PlaybackStream *WatchPlayer::stream() const
{
    // The cast holds because CHILD_Connect() makes nothing but a PlaybackStream.
    return static_cast<PlaybackStream *>(playerNs());
}

LaterPtr<MediaStream> WatchPlayer::CHILD_Connect(RtmpConnection &connection)
{
    // A recording that has played out is followed by the next without a reset.
    m_duration = 0;
    auto stream = makeLater<PlaybackStream>(connection);
    connect(stream.get(), &PlaybackStream::metadataReceived, this, &WatchPlayer::onMetaData);
    stream->setBufferTime(startBuffer);
    m_video.attachStream(stream.get());
    if (recording().isNull())
        stream->play(m_channelInfo->casterStream, PlaybackStream::Source::Live);
    else
        stream->play(recording()["vodStream"].toText(), PlaybackStream::Source::Recording);
    setStatus(Status::playing);
    return stream;
}

void WatchPlayer::CHILD_Disconnect()
{
    m_resetReport.stop();
    m_video.attachStream(nullptr);
    m_video.clear();
}

void WatchPlayer::CHILD_NetStatusHandler(const QString &code)
{
    // The base class keeps the stream on both buffer statuses, so stream() is not null for them;
    // after playStop it is.
    if (code == RtmpStatus::bufferEmpty)
        stream()->setBufferTime(startBuffer);
    else if (code == RtmpStatus::bufferFull)
        stream()->setBufferTime(mainBuffer);
    else if (code == RtmpStatus::playStop)
        reportStop();
}

void WatchPlayer::onMetaData(const Value &info)
{
    const double seconds = info["duration"].toNumber();
    // The upper bound keeps the conversion to int defined. If 90.7 comes first and 120 later,
    // m_duration stays 90.7 while m_total_time goes from 90 to 120.
    const bool isDuration = seconds > 0 && seconds <= std::numeric_limits<int>::max();
    m_total_time = isDuration ? int(seconds) : 0;
    if (isDuration && m_duration == 0)
        m_duration = seconds;
}

void WatchPlayer::reportStop()
{
    setStatus(Status::vodStop);
    emit stopped({CloseType::vodStop});
}
