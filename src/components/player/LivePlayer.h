#pragma once

#include "components/player/OwnCapture.h"
#include "components/player/StreamPlayer.h"

/// Shows the user's camera from the moment it is made, and publishes it with the microphone on `play()`.
class LivePlayer : public StreamPlayer
{
    Q_OBJECT

public:
    explicit LivePlayer(VideoContainer &container);

private:
    LaterPtr<MediaStream> CHILD_Connect(RtmpConnection &connection) override;
    void CHILD_Disconnect() override;
    void CHILD_changeScreen() final;

    OwnCapture m_capture{m_video};
};
