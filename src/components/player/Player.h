#pragma once

#include "channel/ChannelInfo.h"
#include "components/player/VideoContainer.h"
#include "events/BroadCastCloseEvent.h"
#include "platform/core/Timer.h"

#include <QPointer>

/// What the room knows of whichever player it has. A player takes `channel_now_data` when it is made.
/// It may be destroyed at any time (inside one of its signals, through a `LaterPtr`), and then releases its
/// devices, and its connections once their last writes have gone out.
class Player : public QObject
{
    Q_OBJECT

public:
    enum class Status { ready, connected, playing, paused, closed, failed, vodStop };

    virtual void play() = 0;
    /// Ends in exactly one `closed`, also when the connection has failed, has dropped or was never made.
    void stop();
    /// Places the picture for the stage's present shape.
    virtual void playerResize();
    /// Takes the camera that `GlobalVars::vars` names, if this player uses one.
    void changeScreen() { CHILD_changeScreen(); }

    // For recordings. A slider's value runs from 0 to `seekScale`.
    static constexpr int seekScale = 1000;
    /// Ends the recording for another one: `stopped` follows in any state, without `closed`, and `play()`
    /// then starts `vod_now_data`. Status, duration and position start afresh.
    virtual void reset() {}
    /// Pauses, or resumes what is paused.
    virtual void pause() {}
    virtual void seekStart() {}
    virtual void seekEnd(double) {}
    /// Where the stream is; nothing while there is none.
    virtual std::optional<Milliseconds> streamTime() const { return {}; }
    /// In seconds, and 0 until known: the first duration that the stream gave, and its latest, cut.
    virtual double duration() const { return 0; }
    virtual int total_time() const { return 0; }
    /// In seconds: set by a seek, and by the room's clock while playing.
    double position() const { return m_position; }
    void setPosition(double seconds) { m_position = seconds; }

    /// The hearts paid for a 1:1 broadcast.
    virtual int useMoney() const { return 0; }

    Status status() const { return m_status; }
    /// In percent.
    int vol() const { return m_vol; }
    void setVol(int vol);
    const Video &video() const { return m_video; }

signals:
    // The first four come from the event loop, never from inside a call.
    /// The server has started to play or to publish.
    void started();
    /// The connection has ended, by itself or after `stop()`.
    void closed();
    /// The room is to close, for that reason.
    void close(const BroadCastCloseEvent &event);
    /// The watched stream has ended. A `play()` from here goes on without `closed`.
    void stopped(const BroadCastCloseEvent &event);
    void statusChanged();
    void volChanged();

protected:
    static constexpr qreal aspectRatio = 4.0 / 3;

    explicit Player(VideoContainer &container);

    /// Lets go of everything, and ends in `reportClosed()`.
    virtual void shutDown() = 0;
    virtual void CHILD_changeScreen() {}
    void reportClosed();
    bool isStopping() const { return m_isStopping; }
    void setStatus(Status status);

    void addToContainer(Video &video, VideoContainer::Layer layer = VideoContainer::Layer::Top);
    void removeFromContainer(Video &video);
    static int landscapeHeight();
    /// Fills the width of an upright stage at 4:3. On a wide one the picture has that size, centred.
    void placeVideo(QSizeF landscapeSize);
    /// What a media server asks of a publisher.
    static std::vector<Value> credentials(const QString &userId);

    const ChannelRef m_channelInfo;
    Video m_video;

private:
    QPointer<VideoContainer> m_container;
    Status m_status = Status::ready;
    int m_vol = 0;
    double m_position = 0;
    bool m_isStopping = false;
    Timer m_closedReport{[this] {
        m_isStopping = false;
        emit closed();
    }};
};
