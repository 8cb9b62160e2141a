#pragma once

#include "components/player/Player.h"
#include "platform/core/LaterPtr.h"
#include "views/room/RoomClock.h"

/// The room's one player at a time, with the area that shows it and the clock that runs while it plays.
class RoomPlayer : public QObject
{
    Q_OBJECT

public:
    RoomPlayer();

    /// Puts a new player in the place of the one before.
    template<std::derived_from<Player> Kind>
    void make()
    {
        drop();
        setPlayer(makeLater<Kind>(m_videoContainer));
    }

    /// Stops the player, and hears no more of it.
    void drop();
    /// Stops the player, and goes on to `closed`.
    void stop();
    /// Flips between the back and the front camera, on a device that has just these two.
    void changeCamera();

    /// Null before the first `make` and after `drop`.
    Player *get() const { return m_player.get(); }
    /// The player has started and not closed.
    bool isPlayer() const { return m_isPlayer; }
    VideoContainer &videoContainer() { return m_videoContainer; }
    RoomClock &clock() { return m_clock; }

signals:
    /// Not again before `closed`, however often the server reports a start.
    void started();
    void closed();
    void close(const BroadCastCloseEvent &event);

private:
    void setPlayer(LaterPtr<Player> player);
    void playerStarted();
    void playerClosed();
    void keepPosition();

    VideoContainer m_videoContainer;
    LaterPtr<Player> m_player;
    RoomClock m_clock;
    bool m_isPlayer = false;
};
