#pragma once

#include "components/player/Player.h"
#include "platform/core/LaterPtr.h"
#include "platform/media/MediaStream.h"
#include "platform/rtmp/RtmpConnection.h"

/// A player with one connection and one stream on it, which a subclass plays or publishes.
class StreamPlayer : public Player
{
    Q_OBJECT

public:
    ~StreamPlayer() override;

    /// Connects to the server of `vod_now_data` if that is set, else to the channel's.
    void play() override;

protected:
    using Player::Player;

    /// Makes the stream on the connection, and starts it.
    virtual LaterPtr<MediaStream> CHILD_Connect(RtmpConnection &connection) = 0;
    /// Takes the picture and the devices off the stream, which is about to end.
    virtual void CHILD_Disconnect() = 0;
    /// Hears each status of the stream, after the player has acted on it.
    virtual void CHILD_NetStatusHandler(const QString &) {}
    /// The connection has failed, or has ended without a `stop()`.
    virtual void connectionLost() {}

    MediaStream *playerNs() const { return m_playerNs.get(); }
    /// The recording of the last `play()`, if it was one.
    const Value &recording() const { return m_recording; }
    /// Lets stream and connection go without a word to the room.
    void abandon();

private:
    void shutDown() override;
    void connectionStatusHandler(const QString &code);
    void streamStatusHandler(const QString &code);
    void releaseStream();
    void distory();

    Value m_recording;
    LaterPtr<RtmpConnection> m_playerNc;
    LaterPtr<MediaStream> m_playerNs;
    bool m_isStream = false;
};
