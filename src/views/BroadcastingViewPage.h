#pragma once

#include "components/FavorCastListComponent.h"
#include "components/LiveCastListComponent.h"
#include "platform/ui/Page.h"
#include "views/room/ExitQuestion.h"
#include "views/room/OwnBroadcast.h"
#include "views/room/RecordingPlayback.h"
#include "views/room/RoomAudience.h"
#include "views/room/RoomPlayer.h"
#include "views/room/RoomScreen.h"
#include "views/room/RotationLock.h"
#include "views/room/Watermark.h"

#include <any>

/// The broadcast room, in which a channel is watched or broadcast, or a recording played. It gives its role
/// the player, and decides when the user leaves; the classes of `room/` do the rest.
class BroadcastingViewPage : public Page, public LiveRoom
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(RoomRole role READ role NOTIFY roleChanged)
    Q_PROPERTY(QString broad_title READ broad_title NOTIFY headingChanged)
    Q_PROPERTY(QString caster_name READ caster_name NOTIFY headingChanged)
    /// The caster's place in the event ranking; 0 for none.
    Q_PROPERTY(int bjRank READ bjRank NOTIFY headingChanged)
    /// The buttons wait for the stream's first start, and in a switch for the next channel's chat.
    Q_PROPERTY(bool buttonActivity READ buttonActivity NOTIFY buttonActivityChanged)
    Q_PROPERTY(bool camChangeBtnActivity READ camChangeBtnActivity NOTIFY buttonActivityChanged)
    Q_PROPERTY(VideoContainer *videoContainer READ videoContainer CONSTANT)
    Q_PROPERTY(RoomScreen *screen READ screen CONSTANT)
    Q_PROPERTY(RoomAudience *audience READ audience CONSTANT)
    Q_PROPERTY(RecordingPlayback *recording READ recording CONSTANT)
    Q_PROPERTY(OwnBroadcast *ownBroadcast READ ownBroadcast CONSTANT)
    Q_PROPERTY(RotationLock *rotationLock READ rotationLock CONSTANT)
    Q_PROPERTY(Watermark *watermark READ watermark CONSTANT)
    Q_PROPERTY(LiveCastListComponent *liveListComponent READ liveListComponent CONSTANT)
    Q_PROPERTY(FavorCastListComponent *favorListComponent READ favorListComponent CONSTANT)

public:
    /// The data is a `ChannelRef`, or the `Value` of a recording.
    BroadcastingViewPage(PageStack &navigator, const std::any &data);

    void activated() override;
    void removing() override { release(); }
    bool livesWhileCovered() const override { return true; }
    bool handleBackKey() override;

    /// Also while the user's exit waits for the chat to let him go: nothing more may happen in the room.
    bool hasLeft() const override { return m_hasLeft || m_isLeaving; }
    PageStack &pageStack() const override { return navigator(); }
    void leaveChannel(Callback<> stopLive) override;
    void setChannelInfo(const ChannelRef &channelInfo) override { m_channelInfo = channelInfo; }
    void initBroadcastingView() override;

    Q_INVOKABLE void broadCastExit()
    {
        m_exitQuestion.ask(m_role, m_ownBroadcast && m_ownBroadcast->isStarting());
    }
    Q_INVOKABLE void changeCamera() { m_player.changeCamera(); }

    RoomRole role() const { return m_role; }
    QString broad_title() const { return m_broad_title; }
    QString caster_name() const { return m_caster_name; }
    int bjRank() const;
    bool buttonActivity() const { return m_buttonActivity && !m_isSwitching; }
    bool camChangeBtnActivity() const;
    /// Null while the room is covered, and once it has been left.
    Player *player() const { return m_player.get(); }
    VideoContainer *videoContainer() { return &m_player.videoContainer(); }
    RoomScreen *screen() { return &m_screen; }
    RoomAudience *audience() { return &m_audience; }
    RecordingPlayback *recording() { return &m_recording; }
    /// Null unless the user is the caster.
    OwnBroadcast *ownBroadcast() { return m_ownBroadcast ? &*m_ownBroadcast : nullptr; }
    RotationLock *rotationLock() { return &m_rotationLock; }
    Watermark *watermark() { return &m_watermark; }
    LiveCastListComponent *liveListComponent() { return &m_liveListComponent; }
    FavorCastListComponent *favorListComponent() { return &m_favorListComponent; }

signals:
    void roleChanged();
    void headingChanged();
    void buttonActivityChanged();

private:
    /// A switch to another channel leaves the chat first, and then waits for the player to close.
    enum class LiveChange { None, LeavingChat, ClosingPlayer };

    ChattingComponent &chatComponent() { return *m_audience.chatComponent(); }
    void connectParts();
    void prepareOwnBroadcast();
    void setHeading(const QString &title, const QString &casterName);

    void setUpRecording();
    void setUpLive();
    void playLive();
    void goOnAir();
    void playerStarted();
    void playerClosed();
    void setSwitching(bool isSwitching);
    void activePageChanged();

    void closeBroadcast();
    void closeEventHandler(const BroadCastCloseEvent &event);
    void goBeforeBroadcast();
    void release();

    /// Null in a room that plays a recording.
    ChannelRef m_channelInfo;
    RoomRole m_role;
    QString m_broad_title;
    QString m_caster_name;
    bool m_buttonActivity = false;
    bool m_deactive_on = false;
    bool m_hasLeft = false;
    /// The user has chosen to leave, which no switch under way may undo.
    bool m_isLeaving = false;
    LiveChange m_live_change = LiveChange::None;
    /// From the start of a switch until the next channel's chat has been joined.
    bool m_isSwitching = false;
    Callback<> m_stopLive;

    RoomPlayer m_player;
    RotationLock m_rotationLock;
    Watermark m_watermark;
    ExitQuestion m_exitQuestion;
    RoomAudience m_audience{m_role.isCaster};
    RoomScreen m_screen{m_role, m_player, m_audience};
    RecordingPlayback m_recording{m_player, navigator()};
    std::optional<OwnBroadcast> m_ownBroadcast;
    LiveCastListComponent m_liveListComponent{*this};
    FavorCastListComponent m_favorListComponent{*this};
};
