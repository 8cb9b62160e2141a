#include "views/room/RecordingPlayback.h"

#include "platform/ui/Stage.h"
#include "utils/Alerts.h"
#include "utils/GlobalVars.h"
#include "utils/URLManager.h"
#include "views/room/RoomClock.h"

using std::chrono::seconds;

RecordingPlayback::RecordingPlayback(PageStack &pageStack)
    : m_pageStack(pageStack)
{
}

void RecordingPlayback::setVodPlayer(Player &player)
{
    m_player = &player;
    connect(&player, &Player::stopped, this, &RecordingPlayback::stopHandler);
    connect(&player, &Player::statusChanged, this, &RecordingPlayback::statusChanged);
    play();
}

void RecordingPlayback::release()
{
    m_player = nullptr;
}

void RecordingPlayback::followClock()
{
    if (const auto time = m_player ? m_player->streamTime() : std::nullopt)
        showProgress(*time);
}

void RecordingPlayback::resetVodPlayer()
{
    if (!m_player)
        return;
    GlobalVars::adminBlind = false;
    emit switching();
    m_player->reset();
}

void RecordingPlayback::togglePause()
{
    if (m_player)
        m_player->pause();
}

void RecordingPlayback::seekStart()
{
    if (m_player)
        m_player->seekStart();
}

void RecordingPlayback::seekEnd(double value)
{
    if (!m_player)
        return;
    m_player->seekEnd(value);
    // The slider would else spring back until the next tick.
    showProgress(seconds(qint64(m_player->position())));
}

QString RecordingPlayback::playTime() const
{
    return RoomClock::vodTime(std::chrono::floor<seconds>(m_time)) + " / " + RoomClock::vodTime(m_totalTime);
}

double RecordingPlayback::vodProgressValue() const
{
    return m_totalTime > 0s ? double(seekScale()) * m_time / m_totalTime : 0;
}

void RecordingPlayback::play()
{
    m_player->play();
    showProgress(0ms);
    if (!Stage::current().isLandscape())
        m_vodCastListComponent.init();
    m_vodCastListComponent.endEntry();
}

void RecordingPlayback::stopHandler()
{
    if (m_vodCastListComponent.enter_view_on()) {
        emit switched(URLManager::vod_now_data["vodTitleMask"].toText());
        play();
    } else {
        showProgress(seconds(m_player->total_time()));
        Alerts::tell("재생이 종료 되었습니다.", {this, &RecordingPlayback::finished});
        m_player->stop();
    }
}

void RecordingPlayback::showProgress(Milliseconds time)
{
    m_time = time;
    m_totalTime = seconds(m_player->total_time());
    emit progressChanged();
}
