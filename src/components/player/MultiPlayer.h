#pragma once

#include "components/player/MultiHandshake.h"
#include "components/player/MultiPayment.h"
#include "components/player/OwnCapture.h"
#include "components/player/PartnerWatch.h"
#include "components/player/Player.h"
#include "platform/media/PublishStream.h"

/// Either side of a 1:1 broadcast, for the user who is logged in when it is made. It publishes his camera
/// and plays his partner's; the caster fills the big picture and the viewer the small one. It plays once.
class MultiPlayer : public Player
{
    Q_OBJECT

public:
    explicit MultiPlayer(VideoContainer &container);
    ~MultiPlayer() override;

    void play() override;
    void playerResize() override;
    int useMoney() const override { return m_payment.useMoney(); }

    const Video &smallVideo() const { return m_smallVideo; }
    const PartnerWatch &partner() const { return m_partner; }

private:
    void shutDown() override;
    void CHILD_changeScreen() override;

    Video &ownVideo() { return m_caster ? m_video : m_smallVideo; }
    Video &partnerVideo() { return m_caster ? m_smallVideo : m_video; }
    QString ownStreamName() const;
    void show(Video &video);
    void openCapture();

    void connectionStatusHandler(const QString &code);
    void startHandshake();
    void publish();
    void endLostBroadcast();
    void streamStatusHandler(const QString &code);
    void partnerStarted();
    void partnerEnded();
    void endSession();
    void endOwnStream();
    void releaseOwnStream();
    void dropOwnStream();

    const MultiHandshake::User m_user;
    const bool m_caster;
    Video m_smallVideo;
    OwnCapture m_capture{ownVideo()};
    PartnerWatch m_partner{partnerVideo()};
    MultiPayment m_payment{m_channelInfo};
    RtmpConnection m_casterNc;
    LaterPtr<PublishStream> m_casterNs;
    LaterPtr<MultiHandshake> m_handshake;
    bool m_isStream = false;
    /// Whether the end of the own stream closes the own connection too.
    bool m_casterClose = true;
    bool m_hasEnded = false;
};
