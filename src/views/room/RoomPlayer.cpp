/*
 * Holds one player and relays its reports to the room. The clock runs from the player's start
 * until it stops or closes, and its ticks keep the player's position up to date.
 */
#include "views/room/RoomPlayer.h"

#include "platform/device/Device.h"
#include "utils/GlobalVars.h"

namespace {

constexpr int vol = 50;
constexpr int backAndFront = 2;

} // namespace

RoomPlayer::RoomPlayer()
{
    GlobalVars::vars.index = 0;
    connect(&m_clock, &RoomClock::ticked, this, &RoomPlayer::keepPosition);
}

void RoomPlayer::setPlayer(LaterPtr<Player> player)
{
    m_player = std::move(player);
    // As a child, a player that has been let go does not outlive the room.
    m_player->setParent(this);
    m_player->setVol(vol);
    connect(get(), &Player::started, this, &RoomPlayer::playerStarted);
    connect(get(), &Player::closed, this, &RoomPlayer::playerClosed);
    connect(get(), &Player::close, this, &RoomPlayer::close);
}

void RoomPlayer::drop()
{
    // The clock must stop before the player goes, as a tick relies on there being a player.
    stop();
    m_player.reset();
    // With this cleared, the first start of the next player is announced again.
    m_isPlayer = false;
}

void RoomPlayer::stop()
{
    m_clock.stopProgressTimer();
    if (m_player)
        m_player->stop();
}

void RoomPlayer::changeCamera()
{
    if (!m_player || Device::current().captureHardware().cameraCount() != backAndFront)
        return;
    GlobalVars::vars.index = GlobalVars::vars.index == 0 ? 1 : 0;
    m_player->changeScreen();
}

void RoomPlayer::playerStarted()
{
    m_clock.setProgressTimer();
    if (!std::exchange(m_isPlayer, true))
        emit started();
}

void RoomPlayer::playerClosed()
{
    m_clock.stopProgressTimer();
    m_isPlayer = false;
    emit closed();
}

void RoomPlayer::keepPosition()
{
    // Without a stream time the position is 0; with one, it moves on only during play.
    if (const auto time = m_player->streamTime(); !time)
        m_player->setPosition(0);
    else if (m_player->status() == Player::Status::playing)
        m_player->setPosition(double(*time / 1s));
}
