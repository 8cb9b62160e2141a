/*
 * Plays one remote stream on a connection of its own. watch() connects, success makes the stream
 * and puts it on the video, and the stream's statuses become signals for the owner. A stopped
 * stream and a closed connection both go through end(), which releases first and signals
 * afterwards, so a listener can start a new watch from within the signal.
 */
#include "components/player/PartnerWatch.h"

#include "platform/media/Video.h"
#include "platform/rtmp/RtmpStatus.h"

namespace {

/// Short enough for a conversation.
constexpr Milliseconds bufferTime = 500ms;

} // namespace

PartnerWatch::PartnerWatch(Video &video)
    : m_video(video)
{
}

void PartnerWatch::watch(const QString &server, const QString &userId, const QString &streamName)
{
    release();
    m_watchStreamName = streamName;
    m_watchNc = makeLater<RtmpConnection>();
    connect(m_watchNc.get(), &RtmpConnection::statusReported, this, &PartnerWatch::connectionStatusHandler);
    m_watchNc->connectTo(server, {userId});
}

void PartnerWatch::release()
{
    // The move makes stream() null before close() runs, and the stream is closed before the
    // connection that it was made on goes.
    if (const LaterPtr<PlaybackStream> stream = std::move(m_watchNs))
        stream->close();
    m_watchNc.reset();
    m_video.clear();
}

void PartnerWatch::setVolume(double volume)
{
    m_volume = volume;
    if (m_watchNs)
        m_watchNs->setVolume(volume);
}

void PartnerWatch::connectionStatusHandler(const QString &code)
{
    if (code == RtmpStatus::connectSuccess) {
        m_watchNs = makeLater<PlaybackStream>(*m_watchNc);
        connect(m_watchNs.get(), &MediaStream::statusReported, this, &PartnerWatch::streamStatusHandler);
        m_watchNs->setBufferTime(bufferTime);
        // The volume may have been set before there was a stream to take it.
        m_watchNs->setVolume(m_volume);
        m_watchNs->play(m_watchStreamName, PlaybackStream::Source::Live);
        m_video.attachStream(m_watchNs.get());
        emit connected();
    } else if (code == RtmpStatus::connectClosed) {
        end();
    }
}

void PartnerWatch::streamStatusHandler(const QString &code)
{
    if (code == RtmpStatus::playStart)
        emit started();
    else if (code == RtmpStatus::unpublishNotify)
        emit interrupted();
    else if (code == RtmpStatus::playStop)
        end();
}

void PartnerWatch::end()
{
    release();
    emit ended();
}
