#pragma once

#include "components/VodCastListComponent.h"
#include "views/room/RoomPlayer.h"

/// A recording in the room: its controls, its end, and the switch to another one from the list below it.
class RecordingPlayback : public QObject, public VodRoom
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(VodCastListComponent *vodCastListComponent READ vodCastListComponent CONSTANT)
    Q_PROPERTY(QString playTime READ playTime NOTIFY progressChanged)
    Q_PROPERTY(double vodProgressValue READ vodProgressValue NOTIFY progressChanged)
    Q_PROPERTY(int seekScale READ seekScale CONSTANT)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY statusChanged)

public:
    RecordingPlayback(RoomPlayer &roomPlayer, PageStack &pageStack);

    /// Plays `vod_now_data` on a new player.
    void activateVod();

    /// A room that is covered has no player either, and takes no pick.
    bool hasLeft() const override { return !player(); }
    void resetVodPlayer() override;
    PageStack &pageStack() const override { return m_pageStack; }

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void seekStart();
    Q_INVOKABLE void seekEnd(double value);

    VodCastListComponent *vodCastListComponent() { return &m_vodCastListComponent; }
    QString playTime() const;
    double vodProgressValue() const;
    static int seekScale() { return Player::seekScale; }
    bool isPaused() const { return player() && player()->status() == Player::Status::paused; }

signals:
    /// Another recording starts, under that title.
    void switched(const QString &title);
    /// The user has seen that the recording is over.
    void finished();
    void progressChanged();
    void statusChanged();

private:
    Player *player() const { return m_roomPlayer.get(); }
    void setVodPlayer();
    void initVodList();
    void reStartVod();
    void play();
    void followClock();
    void stopHandler();
    void showProgress(Milliseconds time);

    RoomPlayer &m_roomPlayer;
    PageStack &m_pageStack;
    VodCastListComponent m_vodCastListComponent{*this};
    Milliseconds m_time = 0ms;
    std::chrono::seconds m_totalTime = 0s;
};
