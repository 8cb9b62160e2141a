/*
 * Runs the broadcast room from entry to exit. The data handed in decides the role, and the role
 * decides which player is made and whether the chat takes part. Player, chat and exit question
 * report through the signals wired in connectParts(). Closing events meet in closeEventHandler(),
 * which either carries on a switch to another channel or takes the room down through
 * goBeforeBroadcast() and release(). Three flags keep these paths apart: m_live_change for a
 * switch, m_isLeaving for a chosen exit and m_hasLeft for a finished one.
 */
#include "views/BroadcastingViewPage.h"

#include "channel/DisplayName.h"
#include "components/player/LivePlayer.h"
#include "components/player/MultiPlayer.h"
#include "components/player/WatchPlayer.h"
#include "events/AppStage.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/Ranking.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"
#include "views/room/CloseMessage.h"

namespace {

// The pointer form of any_cast gives null for another type instead of throwing, so a recording's
// Value ends up as a null channel.
ChannelRef channelIn(const std::any &data)
{
    const auto *channel = std::any_cast<ChannelRef>(&data);
    return channel ? *channel : nullptr;
}

// On an ordinary channel of "kim", kim gets liveBroBefore and everyone else watchBro. On a
// one-to-one channel both sides get multiBro and differ only in isCaster. A guest is never the
// caster, whatever the ids hold.
RoomRole roleFor(const ChannelRef &channel)
{
    if (!channel)
        return {.state = RoomState::viewVod};
    const bool isCaster =
        URLManager::isLoggedIn() && channel->casterId == URLManager::login_data["id"].toText();
    if (channel->isOneToOne())
        return {RoomState::multiBro, isCaster};
    return {isCaster ? RoomState::liveBroBefore : RoomState::watchBro, isCaster};
}

void popUpClose()
{
    SharedObj::closePopup(SharedObj::popupForHeart);
    SharedObj::closePopup(SharedObj::popupForKick);
    SharedObj::closePopup(SharedObj::popupForPolice);
}

} // namespace

// The order of the member declarations matters: m_role is computed from m_channelInfo, and the
// audience and the screen are built from m_role.
BroadcastingViewPage::BroadcastingViewPage(PageStack &navigator, const std::any &data)
    : Page(navigator, Frame::Immersive)
    , m_channelInfo(channelIn(data))
    , m_role(roleFor(m_channelInfo))
{
    GlobalVars::adminBlind = false;
    SharedObj::heartLocation = "broadcast";
    Shell::current().setStageRemoveKeyDown();

    // Without a channel the data must hold a Value; any_cast throws std::bad_any_cast otherwise.
    if (m_channelInfo)
        URLManager::channel_now_data = m_channelInfo;
    else
        URLManager::vod_now_data = std::any_cast<Value>(data);
    if (m_role.isCaster)
        prepareOwnBroadcast();
    connectParts();
}

void BroadcastingViewPage::connectParts()
{
    using Room = BroadcastingViewPage;
    connect(&Shell::current().tabs(), &TabNavigator::activePageChanged, this, &Room::activePageChanged);
    connect(&Device::current(), &Device::wentToBackground, this, [this] {
        // Set before closing, so that an activated() that still follows does not set the room up
        // again.
        m_deactive_on = true;
        closeBroadcast();
    });
    connect(&AppStage::current(), &AppStage::orderHeartbroadcast, &m_exitQuestion,
            &ExitQuestion::askForHeartStore);
    connect(&m_exitQuestion, &ExitQuestion::confirmed, this, &Room::closeBroadcast);
    connect(&chatComponent(), &Chatting::close, this, &Room::closeEventHandler);
    connect(&chatComponent(), &Chatting::joined, this, [this] { setSwitching(false); });

    connect(&m_player, &RoomPlayer::started, this, &Room::playerStarted);
    connect(&m_player, &RoomPlayer::closed, this, &Room::playerClosed);
    connect(&m_player, &RoomPlayer::close, this, &Room::closeEventHandler);
    if (!m_role.isCaster)
        connect(&m_player.clock(), &RoomClock::ticked, &m_watermark, &Watermark::followClock);

    connect(&m_screen, &RoomScreen::tabOpened, this, [this](RoomScreen::Tab tab) {
        if (tab == RoomScreen::LiveListTab)
            m_liveListComponent.init();
        else if (tab == RoomScreen::FavorListTab)
            m_favorListComponent.init();
    });

    connect(&m_recording, &RecordingPlayback::switched, this,
            [this](const QString &title) { setHeading(title, m_caster_name); });
    connect(&m_recording, &RecordingPlayback::finished, this, &Room::goBeforeBroadcast);
}

void BroadcastingViewPage::prepareOwnBroadcast()
{
    // Filled for the caster alone, so an empty optional elsewhere in this class means that the
    // user is not broadcasting.
    const OwnBroadcast *broadcast = &m_ownBroadcast.emplace(m_channelInfo);
    connect(broadcast, &OwnBroadcast::granted, this, &BroadcastingViewPage::goOnAir);
    // Only the progress display goes; unlike after a refusal, the room stays open.
    connect(broadcast, &OwnBroadcast::unanswered, this, [this] { SharedObj::nativeProDigEnd(this); });
    connect(broadcast, &OwnBroadcast::refused, this, [this](const Value &answer) {
        goBeforeBroadcast();
        Alerts::tellMessage(answer);
    });
    connect(broadcast, &OwnBroadcast::unannounced, this, [this] {
        goBeforeBroadcast();
        Alerts::tell(Texts::noAnswer);
    });
}

void BroadcastingViewPage::activated()
{
    if (!m_deactive_on)
        initBroadcastingView();
}

/// Every other page is upright, and a recording starts anew when its room shows again.
void BroadcastingViewPage::activePageChanged()
{
    if (Shell::current().tabs().activePage() == this)
        return;
    m_player.drop();
    Stage::current().lockToPortrait();
}

bool BroadcastingViewPage::handleBackKey()
{
    m_audience.userPopup()->mouseOut();
    broadCastExit();
    return true;
}

void BroadcastingViewPage::setHeading(const QString &title, const QString &casterName)
{
    m_broad_title = title;
    m_caster_name = casterName;
    emit headingChanged();
}

int BroadcastingViewPage::bjRank() const
{
    // The role is tested before the channel is read, because the channel is null in a recording.
    const bool isRanked = m_role.isLiveViewer() || m_role.state == RoomState::liveBroAfter;
    return isRanked ? Ranking::placeOf(Ranking::Board::bjRank, "userIdx", m_channelInfo->casterIdx) : 0;
}

bool BroadcastingViewPage::camChangeBtnActivity() const
{
    // The camera of a preview is open before any stream.
    return m_buttonActivity || (m_role.isCaster && !m_channelInfo->isOneToOne());
}

// The player

void BroadcastingViewPage::initBroadcastingView()
{
    if (m_role.isVodViewer())
        setUpRecording();
    else
        setUpLive();
    m_screen.resizeSoon();
}

void BroadcastingViewPage::setUpRecording()
{
    const Value vod = URLManager::vod_now_data;
    setHeading(vod["title"].toText(), displayName(vod["userNick"].toText(), vod["userId"].toText()));
    m_rotationLock.freeStage();
    m_recording.activateVod();
}

void BroadcastingViewPage::setUpLive()
{
    setHeading(m_channelInfo->title, displayName(m_channelInfo->casterNickName, m_channelInfo->casterId));
    GlobalFunctions::requestUserInfoAPI();
    if (m_role.isLiveViewer()) {
        m_rotationLock.freeStage();
        // The player has to exist before playLive(), which uses player() without a check.
        m_player.make<WatchPlayer>();
        return playLive();
    }

    Stage::current().setAspectRatio(Stage::AspectRatio::Landscape);
    // A preview gets its player but does not play yet; playLive() follows from goOnAir() once the
    // broadcast is granted.
    if (m_role.isPreview())
        return m_player.make<LivePlayer>();

    Stage::current().setAutoOrients(!SharedObj::isIOS());
    m_player.make<MultiPlayer>();
    // In a one-to-one room the viewer plays at once, while the caster first asks for leave to
    // broadcast and sees the progress display until the answer.
    if (!m_role.isCaster)
        return playLive();
    SharedObj::nativeProDigStart(Texts::preparing, this);
    m_ownBroadcast->broadcastRequestAPI();
}

void BroadcastingViewPage::playLive()
{
    player()->play();
    chatComponent().setCurrentState(ChattingComponent::State::chatOn);
}

void BroadcastingViewPage::goOnAir()
{
    SharedObj::nativeProDigEnd(this);
    // The new state comes first, since the signals and playLive() below lead to code that reads
    // the role.
    m_role.state = RoomState::liveBroAfter;
    emit roleChanged();
    // The title is unchanged, but bjRank shares this signal and can turn from 0 into a place now
    // that the state is liveBroAfter.
    emit headingChanged();
    playLive();
    m_screen.resizeSoon();
}

void BroadcastingViewPage::playerStarted()
{
    if (!m_role.hasChat())
        return;
    m_buttonActivity = true;
    emit buttonActivityChanged();
    m_audience.join();
}

void BroadcastingViewPage::playerClosed()
{
    // A player that closes outside a switch needs nothing here. The state is reset and the
    // callback moved out before it runs, so the callback may itself begin another switch.
    if (m_live_change == LiveChange::ClosingPlayer) {
        m_live_change = LiveChange::None;
        std::exchange(m_stopLive, {})();
    }
}

// Switching and leaving

void BroadcastingViewPage::leaveChannel(Callback<> stopLive)
{
    // A call during a switch replaces only the callback: if B is chosen and then C before the
    // player has closed, C's callback alone runs.
    m_stopLive = std::move(stopLive);
    if (m_live_change != LiveChange::None)
        return;
    // Nothing may be paid to the channel that is being left, nor before the next one can tell of it.
    setSwitching(true);
    SharedObj::closePopup(SharedObj::popupForHeart);
    // Set before detach(), because closeEventHandler() tells a switch from an exit by this state
    // when the chat reports userOut.
    m_live_change = LiveChange::LeavingChat;
    chatComponent().detach();
}

void BroadcastingViewPage::setSwitching(bool isSwitching)
{
    if (std::exchange(m_isSwitching, isSwitching) != isSwitching)
        emit buttonActivityChanged();
}

void BroadcastingViewPage::closeBroadcast()
{
    // Set before detach(), so that the userOut that follows ends the room even if a switch is
    // under way.
    m_isLeaving = true;
    if (m_role.hasChat())
        chatComponent().detach();
    else
        closeEventHandler({CloseType::userOutNoChat});
}

void BroadcastingViewPage::closeEventHandler(const BroadCastCloseEvent &event)
{
    if (m_hasLeft)
        return;

    const CloseType reason = event.closeType;
    // Only userOut continues a switch. Any other reason, such as casterClose, ends the room even
    // in the middle of one.
    if (reason == CloseType::userOut && m_live_change != LiveChange::None && !m_isLeaving) {
        // The state must be set before stop(), or playerClosed() would ignore a close reported
        // during that call.
        m_live_change = LiveChange::ClosingPlayer;
        GlobalVars::adminBlind = false;
        m_screen.catchBlind();
        m_player.stop();
        return;
    }

    // Has to precede goBeforeBroadcast(), whose release() ends the broadcast as Forced.
    if (reason == CloseType::userOut && m_ownBroadcast)
        m_ownBroadcast->end(OwnBroadcast::Ending::ByCaster);
    // The text is put together before the room is taken down, as the summary needs the clock and
    // the player that release() drops.
    QString message = closeMessage(reason);
    if (reason == CloseType::casterClose && m_channelInfo->isOneToOne() && !m_role.isCaster && player())
        message += oneToOneSummary(m_player.clock().playingTime(), player()->useMoney());
    goBeforeBroadcast();
    // A null string, as distinct from an empty one, means there is nothing to tell.
    if (!message.isNull())
        Alerts::tell(message);
}

void BroadcastingViewPage::goBeforeBroadcast()
{
    // Removing the view may call release() again through removing(); m_hasLeft turns that second
    // call into a no-op.
    release();
    if (m_role.isLiveViewer())
        m_exitQuestion.completeHandOff();
    navigator().removeView(this);
}

void BroadcastingViewPage::release()
{
    // The flag goes up before the teardown, so closing events caused by the steps below find the
    // room already left.
    if (std::exchange(m_hasLeft, true))
        return;
    m_player.drop();
    chatComponent().distory();
    if (m_ownBroadcast)
        m_ownBroadcast->end(OwnBroadcast::Ending::Forced);

    popUpClose();
    SharedObj::showAlertForSelfClose();
    SharedObj::nativeProDigEnd();

    GlobalVars::adminBlind = false;
    // These globals were filled for this room and must not pass its channel or recording on to the
    // next page.
    URLManager::channel_now_data.reset();
    URLManager::live_watch_data = URLManager::vod_now_data = URLManager::vod_watch_data = {};
}
