/*
 * Sends the camera's picture out as a published stream. The capture opens on construction, is
 * attached to a new stream on connecting and is released on disconnecting.
 */
#include "components/player/LivePlayer.h"

#include "platform/media/PublishStream.h"
#include "platform/rtmp/RtmpStatus.h"
#include "utils/GlobalVars.h"

LivePlayer::LivePlayer(VideoContainer &container)
    : StreamPlayer(container)
{
    // Called from a constructor, this runs the version of this class, even for an object of a
    // derived one.
    CHILD_changeScreen();
}

void LivePlayer::CHILD_changeScreen()
{
    m_capture.open(GlobalVars::vars.quality);
    m_capture.mirrorFrontCamera();
    addToContainer(m_video);
}

LaterPtr<MediaStream> LivePlayer::CHILD_Connect(RtmpConnection &connection)
{
    auto stream = makeLater<PublishStream>(connection);
    m_capture.sendOn(*stream);
    stream->publish(m_channelInfo->casterStream);
    return stream;
}

void LivePlayer::CHILD_Disconnect()
{
    m_capture.release();
}

void LivePlayer::CHILD_NetStatusHandler(const QString &code)
{
    if (RtmpStatus::endsPublish(code))
        emit close({CloseType::publishClose});
}

void LivePlayer::connectionLost()
{
    // Reported like a publish that has ended, so listeners handle both alike.
    emit close({CloseType::publishClose});
}
