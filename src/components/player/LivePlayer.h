#pragma once

#include "components/player/OwnCapture.h"
#include "components/player/StreamPlayer.h"

/// Shows the user's camera from the moment it is made, and publishes it with the microphone on `play()`.
/// A publish that the server refuses, or a connection that fails or ends unasked, closes the room.
class LivePlayer : public StreamPlayer
{
    Q_OBJECT

public:
    explicit LivePlayer(VideoContainer &container);

private:
    LaterPtr<MediaStream> CHILD_Connect(RtmpConnection &connection) override;
    void CHILD_Disconnect() override;
    void CHILD_NetStatusHandler(const QString &code) override;
    void connectionLost() override;
    void CHILD_changeScreen() final;

    OwnCapture m_capture{m_video};
};
