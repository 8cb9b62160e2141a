/*
 * Plays a recording on the room's player and keeps the time and the slider up to date. Activation
 * makes the player, connects its signals, starts it and prepares the list of other recordings;
 * after that each tick of the room's clock fetches the stream time. When the player stops, either
 * another recording starts on the same player or the user is told that this one is over.
 */
#include "views/room/RecordingPlayback.h"

#include "components/player/WatchPlayer.h"
#include "platform/ui/Stage.h"
#include "utils/Alerts.h"
#include "utils/GlobalVars.h"
#include "utils/URLManager.h"

using std::chrono::seconds;

RecordingPlayback::RecordingPlayback(RoomPlayer &roomPlayer, PageStack &pageStack)
    : m_roomPlayer(roomPlayer)
    , m_pageStack(pageStack)
{
}

void RecordingPlayback::activateVod()
{
    m_roomPlayer.make<WatchPlayer>();
    setVodPlayer();
    initVodList();
}

void RecordingPlayback::setVodPlayer()
{
    connect(player(), &Player::stopped, this, &RecordingPlayback::stopHandler);
    connect(player(), &Player::statusChanged, this, &RecordingPlayback::statusChanged);
    // The clock is the room's and outlasts a single player, so without the unique connection a
    // second activation would handle each tick twice.
    connect(&m_roomPlayer.clock(), &RoomClock::ticked, this, &RecordingPlayback::followClock,
            Qt::UniqueConnection);
    play();
}

void RecordingPlayback::resetVodPlayer()
{
    m_roomPlayer.clock().stopProgressTimer();
    GlobalVars::adminBlind = false;
    player()->reset();
}

void RecordingPlayback::togglePause()
{
    if (player())
        player()->pause();
}

void RecordingPlayback::seekStart()
{
    if (player())
        player()->seekStart();
}

void RecordingPlayback::seekEnd(double value)
{
    if (!player())
        return;
    player()->seekEnd(value);
    // The slider would else spring back until the next tick.
    showProgress(seconds(qint64(player()->position())));
}

QString RecordingPlayback::playTime() const
{
    return RoomClock::vodTime(std::chrono::floor<seconds>(m_time)) + " / " + RoomClock::vodTime(m_totalTime);
}

double RecordingPlayback::vodProgressValue() const
{
    // The units are brought together by chrono: 30000 ms of 120 s gives a quarter of seekScale. A
    // total of zero gives 0 and avoids the division.
    return m_totalTime > 0s ? double(seekScale()) * m_time / m_totalTime : 0;
}

void RecordingPlayback::play()
{
    player()->play();
    // Sets the display to the start at once, without waiting for a tick.
    showProgress(0ms);
}

void RecordingPlayback::initVodList()
{
    if (!Stage::current().isLandscape())
        m_vodCastListComponent.init();
    m_vodCastListComponent.endEntry();
}

void RecordingPlayback::reStartVod()
{
    emit switched(URLManager::vod_now_data["vodTitleMask"].toText());
    play();
    initVodList();
}

void RecordingPlayback::followClock()
{
    // When there is no stream time, the last progress shown stays.
    if (const auto time = player()->streamTime())
        showProgress(*time);
}

void RecordingPlayback::stopHandler()
{
    if (m_vodCastListComponent.enter_view_on()) {
        reStartVod();
    } else {
        // The last tick may fall short of the end, so the time is set to the total and the slider
        // to its full scale.
        showProgress(seconds(player()->total_time()));
        Alerts::tell("재생이 종료 되었습니다.", {this, &RecordingPlayback::finished});
        player()->stop();
    }
}

void RecordingPlayback::showProgress(Milliseconds time)
{
    m_time = time;
    m_totalTime = seconds(player()->total_time());
    emit progressChanged();
}
