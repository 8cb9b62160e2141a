/*
 * Holds what the players share: the way to stop, the placing of the picture, and a status and
 * volume that signal only real changes. stop() takes the picture away and calls the subclass's
 * shutDown(), which is to end in reportClosed(); its timer clears the stopping flag and emits
 * closed. Until then a further stop() does nothing.
 */
#include "components/player/Player.h"

#include "configure/Config.h"
#include "platform/ui/Stage.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

Player::Player(VideoContainer &container)
    : m_channelInfo(URLManager::channel_now_data ? URLManager::channel_now_data
                                                 : std::make_shared<ChannelInfo>())
    , m_container(&container)
{
    m_video.setObjectName("vPlayer");
    // A player that the room has let go lives on until the next turn of the event loop.
    connect(&container, &QObject::destroyed, this, &Player::stop);
}

void Player::stop()
{
    if (std::exchange(m_isStopping, true))
        return;
    removeFromContainer(m_video);
    shutDown();
}

void Player::playerResize()
{
    const int height = landscapeHeight();
    placeVideo(QSizeF(height * aspectRatio, height));
}

void Player::setVol(int vol)
{
    if (std::exchange(m_vol, vol) != vol)
        emit volChanged();
}

void Player::reportClosed()
{
    // The zero delay puts closed after the call in progress, so isStopping() keeps its value until
    // that has returned.
    m_closedReport.startOnce(0ms);
}

void Player::setStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        emit statusChanged();
}

void Player::addToContainer(Video &video, VideoContainer::Layer layer)
{
    playerResize();
    if (m_container)
        m_container->add(video, layer);
}

void Player::removeFromContainer(Video &video)
{
    if (m_container)
        m_container->remove(&video);
}

int Player::landscapeHeight()
{
    return GlobalFunctions::APPLICATION_X - Config::STATUS_BAR_HEIGHT;
}

void Player::placeVideo(QSizeF landscapeSize)
{
    const qreal uprightWidth = GlobalFunctions::APPLICATION_X;
    // With APPLICATION_Y at 800 a picture 480 wide starts at (800 - 480) / 2 = 160. Upright, an
    // APPLICATION_X of 400 gives 400 by 300.
    if (Stage::current().isLandscape())
        m_video.setGeometry(
            {{(GlobalFunctions::APPLICATION_Y - landscapeSize.width()) / 2, 0}, landscapeSize});
    else
        m_video.setGeometry({0, 0, uprightWidth, uprightWidth / aspectRatio});
}

std::vector<Value> Player::credentials(const QString &userId)
{
    return {userId, URLManager::sessionKey(), Config::PATNER_CODE};
}
