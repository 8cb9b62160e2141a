#pragma once

#include "views/room/RoomGeometry.h"
#include "views/room/RoomRole.h"

class ChattingComponent;
class RoomAudience;
class RoomPlayer;

/// Which of the room's regions show, and where: it follows the stage, the soft keyboard, the chat's size, an
/// administrator's blind and the user's taps.
class RoomScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(RoomGeometry geometry READ geometry NOTIFY changed)
    Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY changed)
    Q_PROPERTY(bool isTopVisible MEMBER m_isTopVisible NOTIFY changed)
    Q_PROPERTY(bool isUserList MEMBER m_isUserList NOTIFY changed)
    Q_PROPERTY(bool isBlinded MEMBER m_isBlinded NOTIFY changed)
    Q_PROPERTY(bool showsTabStrip READ showsTabStrip NOTIFY changed)
    Q_PROPERTY(bool showsBottomBar READ showsBottomBar NOTIFY changed)
    Q_PROPERTY(Tab now_tab_content MEMBER m_now_tab_content NOTIFY changed)

public:
    enum Tab { ChatTab, LiveListTab, FavorListTab };
    Q_ENUM(Tab)

    RoomScreen(const RoomRole &role, RoomPlayer &player, RoomAudience &audience);

    RoomGeometry geometry() const;
    bool isLandscape() const;
    bool showsTabStrip() const;
    bool showsBottomBar() const;

    /// Has everything laid out again, once a new player or broadcast has settled.
    void resizeSoon();
    /// Shows or lifts the cover, as `GlobalVars::adminBlind` says.
    void catchBlind();

    /// Counts only while the player is playing and no soft keyboard is up.
    Q_INVOKABLE void clickBackgroundHandler();
    Q_INVOKABLE void visibleUserList();
    Q_INVOKABLE void initTabContent(int index);

signals:
    void changed();
    void tabOpened(RoomScreen::Tab tab);

private:
    void setPlayerResize();
    void setChatHeight();
    void toggleTopBar();
    void softKeyActivate();
    void softKeyDeactivate();

    const RoomRole &m_role;
    RoomPlayer &m_player;
    RoomAudience &m_audience;
    ChattingComponent &m_chat;
    bool m_isTopVisible = true;
    bool m_isUserList = false;
    bool m_isBlinded = false;
    bool m_isSoftkey = false;
    std::optional<int> m_keyboardTop;
    Tab m_now_tab_content = ChatTab;
};
