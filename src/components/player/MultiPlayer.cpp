/*
 * Runs either role of a 1:1 broadcast over two connections: its own, which carries the handshake
 * and the published camera, and that of the partner watch. The caster publishes as soon as he is
 * connected; the viewer publishes once his watch of the caster has connected, and offers his
 * stream when the publish has started. Payment begins with the partner's picture. At the end
 * endSession() lets go of the handshake, the watch and the devices, while endOwnStream() closes
 * the stream, whose unpublish status then leads on to the connection.
 */
#include "components/player/MultiPlayer.h"

#include "platform/rtmp/RtmpStatus.h"
#include "platform/ui/Stage.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

constexpr QSizeF smallSize(440, 330);
/// From the lower right corner of the screen, so that neither the room's bars nor its chat cover it.
constexpr QPointF smallInset(32, 164);

} // namespace

MultiPlayer::MultiPlayer(VideoContainer &container)
    : Player(container)
    , m_user{URLManager::login_data["id"].toText(), URLManager::login_data["nick"].toText()}
    , m_caster(m_user.id == m_channelInfo->casterId)
{
    openCapture();

    // The watch takes 0 to 1, so a volume of 40 is passed on as 0.4.
    connect(this, &Player::volChanged, this, [this] { m_partner.setVolume(vol() / 100.0); });
    connect(&m_casterNc, &RtmpConnection::statusReported, this, &MultiPlayer::connectionStatusHandler);
    connect(&m_partner, &PartnerWatch::started, this, &MultiPlayer::partnerStarted);
    connect(&m_partner, &PartnerWatch::interrupted, this, [this] { removeFromContainer(partnerVideo()); });
    connect(&m_partner, &PartnerWatch::ended, this, &MultiPlayer::partnerEnded);
    if (!m_caster)
        connect(&m_partner, &PartnerWatch::connected, this, &MultiPlayer::publish);
    connect(&m_payment, &MultiPayment::heartsRanOut, this,
            [this] { emit close({CloseType::notMoneyClose}); });
}

MultiPlayer::~MultiPlayer()
{
    // Unlike shutDown(), this waits for no status: the stream is closed and dropped at once.
    endSession();
    dropOwnStream();
}

void MultiPlayer::play()
{
    m_casterNc.connectTo(m_channelInfo->casterRtmpServer, credentials(m_user.id));
}

void MultiPlayer::playerResize()
{
    const qreal width = GlobalFunctions::APPLICATION_X * aspectRatio;
    const qreal widest = GlobalFunctions::APPLICATION_Y;
    // With APPLICATION_X at 400 the 4:3 width is about 533. If APPLICATION_Y is 500, that is too
    // wide and the picture becomes 500 by 375; if it is 800, the width stays at 533.
    placeVideo(widest < width ? QSizeF(widest, widest / aspectRatio) : QSizeF(width, landscapeHeight()));

    QRectF small({}, smallSize);
    // On a stage 1280 wide with a landscape height of 696, the lower right corner lands at (1248,
    // 532) and the upper left at (808, 202).
    small.moveBottomRight(QPointF(Stage::current().size().width(), landscapeHeight()) - smallInset);
    m_smallVideo.setGeometry(small);
}

void MultiPlayer::CHILD_changeScreen()
{
    // The end of the session has released the camera, and opening it here would turn it on again.
    if (m_hasEnded)
        return;
    openCapture();
    if (m_caster)
        m_capture.mirrorFrontCamera();
    show(ownVideo());
}

void MultiPlayer::shutDown()
{
    // A slotDeleted may have set this to false. Then releaseOwnStream() would return early, and a
    // stop would never be answered with closed.
    m_casterClose = true;
    endSession();
    endOwnStream();
}

QString MultiPlayer::ownStreamName() const
{
    // Both sides publish to the same server, so the names must differ: "abc" for the caster gives
    // "abc_multi" for the viewer.
    return m_caster ? m_channelInfo->casterStream : m_channelInfo->casterStream + "_multi";
}

void MultiPlayer::show(Video &video)
{
    addToContainer(video,
                   &video == &m_smallVideo ? VideoContainer::Layer::Top : VideoContainer::Layer::Bottom);
}

void MultiPlayer::openCapture()
{
    m_capture.open(m_caster ? GlobalVars::vars.quality : "H");
}

void MultiPlayer::connectionStatusHandler(const QString &code)
{
    if (code == RtmpStatus::connectSuccess) {
        startHandshake();
        if (m_caster)
            publish();
    } else if (code == RtmpStatus::connectClosed) {
        endSession();
        dropOwnStream();
        // This only starts a timer, so isStopping() still tells a requested close from a lost one
        // in the call below.
        reportClosed();
        endLostBroadcast();
    } else if (code == RtmpStatus::connectFailed) {
        endLostBroadcast();
    }
}

/// The caster's own publish that ends without his asking ends his broadcast: nobody could see it any more.
void MultiPlayer::endLostBroadcast()
{
    if (m_caster && !isStopping())
        emit close({CloseType::publishClose});
}

void MultiPlayer::startHandshake()
{
    m_handshake = makeLater<MultiHandshake>(m_casterNc, m_channelInfo, m_user);
    const MultiHandshake *const handshake = m_handshake.get();
    connect(handshake, &MultiHandshake::streamOffered, this, [this](const QString &streamName) {
        m_partner.watch(m_channelInfo->casterRtmpServer, m_user.id, streamName);
    });
    connect(handshake, &MultiHandshake::rejected, this,
            [this] { emit close({CloseType::multiCancelClose}); });
    connect(handshake, &MultiHandshake::slotDeleted, this, [this] { m_casterClose = false; });
}

void MultiPlayer::publish()
{
    // Without a camera the viewer never offers a stream either, since his offer waits for the
    // publish to start.
    if (!m_capture.hasCamera())
        return;
    // The viewer comes here again each time a new watch connects, so an earlier stream has to go
    // first.
    dropOwnStream();
    m_casterNs = makeLater<PublishStream>(m_casterNc);
    connect(m_casterNs.get(), &MediaStream::statusReported, this, &MultiPlayer::streamStatusHandler);
    m_capture.sendOn(*m_casterNs);
    m_casterNs->publish(ownStreamName());
}

void MultiPlayer::streamStatusHandler(const QString &code)
{
    if (code == RtmpStatus::publishStart) {
        m_isStream = true;
        show(ownVideo());
        if (m_caster)
            emit started();
        else
            m_handshake->offerStream(ownStreamName());
    } else if (code == RtmpStatus::unpublishSuccess) {
        // The server has confirmed the close() from endOwnStream(), so the connection may follow.
        removeFromContainer(ownVideo());
        releaseOwnStream();
    } else if (RtmpStatus::endsPublish(code)) {
        endLostBroadcast();
    }
}

void MultiPlayer::partnerStarted()
{
    SharedObj::showAlertForSelfClose();
    show(partnerVideo());
    if (!m_caster) {
        m_payment.start();
        emit started();
    }
}

void MultiPlayer::partnerEnded()
{
    removeFromContainer(partnerVideo());
    // This holds for the viewer in every case. For the caster a slotDeleted clears it, and then
    // handshake, camera and connection stay while just the own stream ends.
    if (m_casterClose)
        endSession();
    endOwnStream();
}

/// Ends all but the own stream and connection, which take their time. Nothing is paid from here on.
void MultiPlayer::endSession()
{
    m_hasEnded = true;
    m_payment.stop();
    // This method can run twice, for a stop and again in the destructor. The move leaves the
    // member null, so the second run withdraws nothing.
    if (const LaterPtr<MultiHandshake> handshake = std::move(m_handshake))
        handshake->withdraw();
    m_partner.release();
    m_capture.release();
    removeFromContainer(m_video);
    removeFromContainer(m_smallVideo);
}

void MultiPlayer::endOwnStream()
{
    // A stream that has started is kept after close() until its unpublish status arrives; one that
    // has not is released without waiting.
    if (m_isStream)
        m_casterNs->close();
    else
        releaseOwnStream();
}

void MultiPlayer::releaseOwnStream()
{
    dropOwnStream();
    if (!m_casterClose)
        return;
    // An open connection leads to the report through its connectClosed status; otherwise the
    // report has to be made here.
    if (m_casterNc.isOpen())
        m_casterNc.close();
    else
        reportClosed();
}

void MultiPlayer::dropOwnStream()
{
    m_isStream = false;
    if (const LaterPtr<PublishStream> stream = std::move(m_casterNs))
        stream->close();
}
