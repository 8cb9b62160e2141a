/*
 * Drives one connection and the stream on it through a status handler for each. When the
 * connection succeeds, the subclass makes the stream, and the stream's start puts the picture in
 * the container. A stop closes a running stream, waits for its ending status, then closes the
 * connection, whose own status ends in closed. distory() is the step from stream to connection,
 * also for a stream that ends by itself.
 */
#include "components/player/StreamPlayer.h"

#include "platform/rtmp/RtmpStatus.h"
#include "utils/URLManager.h"

StreamPlayer::~StreamPlayer()
{
    releaseStream();
}

void StreamPlayer::play()
{
    abandon();
    m_playerNc = makeLater<RtmpConnection>();
    connect(m_playerNc.get(), &RtmpConnection::statusReported, this, &StreamPlayer::connectionStatusHandler);

    m_recording = URLManager::vod_now_data;
    const QString userId = URLManager::login_data["id"].toText();
    // The login is checked as well, since two empty ids would also compare equal.
    if (!m_recording.isNull())
        m_playerNc->connectTo(m_recording["vodServer"].toText());
    else if (URLManager::isLoggedIn() && m_channelInfo->casterId == userId)
        m_playerNc->connectTo(m_channelInfo->casterRtmpServer, credentials(userId));
    else
        m_playerNc->connectTo(m_channelInfo->casterRtmpServer);
    setStatus(Status::ready);
}

void StreamPlayer::abandon()
{
    releaseStream();
    m_playerNc.reset();
    // The connection that would have led to closed is gone, so a stop in progress is answered
    // here.
    if (isStopping())
        reportClosed();
}

void StreamPlayer::shutDown()
{
    CHILD_Disconnect();
    if (m_isStream)
        m_playerNs->close();
    else
        distory();
}

void StreamPlayer::connectionStatusHandler(const QString &code)
{
    if (code == RtmpStatus::connectSuccess) {
        setStatus(Status::connected);
        m_playerNs = CHILD_Connect(*m_playerNc);
        connect(m_playerNs.get(), &MediaStream::statusReported, this, &StreamPlayer::streamStatusHandler);
    } else if (code == RtmpStatus::connectClosed) {
        m_isStream = false;
        // This runs inside a signal of that very connection, so its deletion has to be put off, as
        // LaterPtr does.
        m_playerNc.reset();
        setStatus(Status::closed);
        reportClosed();
        if (!isStopping())
            connectionLost();
    } else if (code == RtmpStatus::connectFailed) {
        // Nothing reports closed yet: a later stop() finds no open connection in distory() and
        // reports it there.
        setStatus(Status::failed);
        if (!isStopping())
            connectionLost();
    }
}

void StreamPlayer::streamStatusHandler(const QString &code)
{
    if (code == RtmpStatus::pauseNotify) {
        setStatus(Status::paused);
    } else if (code == RtmpStatus::unpauseNotify) {
        setStatus(Status::playing);
    } else if (code == RtmpStatus::playStart || code == RtmpStatus::publishStart) {
        m_isStream = true;
        addToContainer(m_video);
        emit started();
    } else if (code == RtmpStatus::playStop || code == RtmpStatus::unpublishNotify
               || code == RtmpStatus::unpublishSuccess) {
        distory();
    } else if (code == RtmpStatus::streamNotFound) {
        distory();
        emit close({BroadCastCloseEvent::STREAM_NOT_FOUND_CLOSE});
    }
    // Since this comes last, playerNs() is already null here for a status that has ended the
    // stream.
    CHILD_NetStatusHandler(code);
}

void StreamPlayer::releaseStream()
{
    m_isStream = false;
    if (const LaterPtr<MediaStream> stream = std::move(m_playerNs))
        stream->close();
}

void StreamPlayer::distory()
{
    releaseStream();
    if (m_playerNc && m_playerNc->isOpen())
        m_playerNc->close();
    else if (isStopping())
        reportClosed();
}
