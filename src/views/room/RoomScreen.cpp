/*
 * Keeps the flags from which the room's layout follows, and announces their changes through one
 * signal. Geometry and visibility are computed anew when they are read, so a flag must be set
 * before the signal goes out. Resizes, toggles of the top bar and the closing of the keyboard end
 * in one layout pass, which also brings back the chat tab and, in portrait, the full chat.
 */
#include "views/room/RoomScreen.h"

#include "configure/Config.h"
#include "platform/ui/Stage.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "views/room/RoomAudience.h"
#include "views/room/RoomPlayer.h"
#include "views/room/RotationLock.h"

namespace {

constexpr auto playerSettlingTime = 100ms;
constexpr auto keyboardOpeningTime = 500ms;
constexpr auto keyboardClosingTime = 1000ms;

// Carries a height over by its share of the screen: half of the physical height becomes half of
// DEFAULT_Y, which is then fitted to the stage.
int stageY(int screenPixels)
{
    const double screenHeight = Device::current().screen().resolution.height();
    const int referenceY = int(screenPixels * Config::DEFAULT_Y / screenHeight);
    return int(GlobalFunctions::getModifyLength(referenceY, GlobalFunctions::Axis::y));
}

} // namespace

RoomScreen::RoomScreen(const RoomRole &role, RoomPlayer &player, RoomAudience &audience)
    : m_role(role)
    , m_player(player)
    , m_audience(audience)
    , m_chat(*audience.chatComponent())
{
    connect(&Stage::current(), &Stage::resized, this, &RoomScreen::setPlayerResize);
    connect(&m_chat, &ChattingComponent::catchBlind, this, &RoomScreen::catchBlind);
    connect(&m_chat, &ChattingComponent::softKeyActivate, this, &RoomScreen::softKeyActivate);
    connect(&m_chat, &ChattingComponent::softKeyDeactivate, this, &RoomScreen::softKeyDeactivate);
    connect(&m_chat, &ChattingComponent::chatSmall, this, [this] {
        m_chat.setChatSize(!m_chat.chatSize());
        setChatHeight();
    });
    connect(m_chat.userListArr(), &ViewerList::rowTapped, this, [this](const Value &record, QPointF inList) {
        // The tap is relative to the list, while the menu is placed on the page: a row at 120 in
        // the portrait list, which begins at 252, lies at 372.
        m_audience.userPopupOpen(record, inList + geometry().userList.topLeft());
    });
}

RoomGeometry RoomScreen::geometry() const
{
    return RoomGeometry::of({
        .screen = {GlobalFunctions::APPLICATION_X, GlobalFunctions::APPLICATION_Y},
        .statusBarHeight = Config::STATUS_BAR_HEIGHT,
        .isLandscape = isLandscape(),
        .hasTabStrip = showsTabStrip(),
        .isTopVisible = m_isTopVisible,
        .isChatSmall = !m_chat.chatSize(),
        .keyboardTop = m_keyboardTop,
    });
}

bool RoomScreen::isLandscape() const
{
    return Stage::current().isLandscape();
}

bool RoomScreen::showsTabStrip() const
{
    return m_role.isLiveViewer() && !isLandscape() && !m_isSoftkey;
}

bool RoomScreen::showsBottomBar() const
{
    if (m_role.isVodViewer())
        return m_isTopVisible || !isLandscape();
    // The small chat lies where the bottom bar would be, so the two exclude each other.
    return m_chat.chatSize() && !m_isSoftkey;
}

void RoomScreen::resizeSoon()
{
    Timer::after(playerSettlingTime, this, [this] { setPlayerResize(); });
}

void RoomScreen::catchBlind()
{
    const bool wasBlinded = std::exchange(m_isBlinded, GlobalVars::adminBlind);
    if (wasBlinded == m_isBlinded)
        return;
    // The line that lifts a blind shows the chat again, whatever tab the user had chosen before.
    if (!m_isBlinded)
        m_now_tab_content = ChatTab;
    emit changed();
}

void RoomScreen::clickBackgroundHandler()
{
    if (!m_isSoftkey)
        toggleTopBar();
}

void RoomScreen::visibleUserList()
{
    m_isUserList = !m_isUserList;
    m_audience.userPopup()->mouseOut();
    emit changed();
}

void RoomScreen::initTabContent(int index)
{
    if (m_isBlinded)
        return;
    // A list is loaded anew each time its tab is chosen, also when it was chosen already.
    m_now_tab_content = Tab(index);
    emit changed();
    emit tabOpened(m_now_tab_content);
}

void RoomScreen::setPlayerResize()
{
    if (Player *player = m_player.get())
        player->playerResize();
    m_audience.userPopup()->mouseOut();
    // While the keyboard is up, the chosen tab and the chat's size are left as they are.
    if (m_isSoftkey)
        emit changed();
    else
        setChatHeight();
}

void RoomScreen::setChatHeight()
{
    // Portrait has no small chat.
    if (!isLandscape() && !m_chat.chatSize()) {
        m_chat.setCurrentState(ChattingComponent::State::chatOn);
        m_chat.setChatSize(true);
    }
    // Every pass returns the live viewer to the chat, also while a blind hides it.
    m_now_tab_content = ChatTab;
    SharedObj::resetMyAlertForHeart(RotationLock::currentOrient());
    SharedObj::resetMyAlertForPolice(RotationLock::currentOrient());
    emit changed();
}

void RoomScreen::toggleTopBar()
{
    if (!m_player.isPlayer())
        return;
    // With the user list open, a tap closes the list and leaves the top bar as it is.
    if (m_isUserList)
        return visibleUserList();
    m_isTopVisible = !m_isTopVisible;
    setChatHeight();
}

void RoomScreen::softKeyActivate()
{
    m_isSoftkey = true;
    m_isUserList = m_isTopVisible = false;
    m_audience.userPopup()->mouseOut();
    emit changed();

    Timer::after(SharedObj::isIOS() ? 0ms : keyboardOpeningTime, this, [this] {
        // The keyboard may have closed during the wait. Its top would then be set with nothing
        // left to clear it, and the chat would stay squeezed.
        if (!m_isSoftkey)
            return;
        m_keyboardTop = stageY(m_chat.softKeyboard_height());
        emit changed();
    });
}

void RoomScreen::softKeyDeactivate()
{
    // Both are cleared before the first pass, so that the regions are laid out without the
    // keyboard.
    m_isSoftkey = false;
    m_keyboardTop.reset();
    // The opening keyboard hid the top bar. Here the toggle brings it back if the player is
    // playing and the user list is shut; elsewhere it stays hidden until a tap.
    if (SharedObj::isIOS())
        toggleTopBar();
    setChatHeight();
    Timer::after(keyboardClosingTime, this, [this] { setPlayerResize(); });
}
