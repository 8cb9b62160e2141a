/*
 * Takes the user's broadcast from preview through request and announcement to on air, and ends it.
 * The service's answer to the start supplies the code and the stream, which go into the channel
 * record before it is announced on the application server. Callbacks can come late, so they
 * compare the phase before they act, and ending sets a last phase that stops the remaining steps.
 */
#include "views/room/OwnBroadcast.h"

#include "platform/rtmp/RtmpStatus.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

/// Each attempt ends in the answer, in the fault of the call, or in the end of the connection that it waited
/// for; the next one comes after the pause that the application server's short connections call for.
constexpr int mostAnnounceAttempts = 3;

Value startFields(const ChannelInfo &channel)
{
    return GlobalFunctions::returnCommonParams().with({
        {"param[action]", "start"},
        {"param[set][onAirType]", "live"},
        {"param[set][title]", channel.title},
        {"param[set][desc]", channel.greeting},
        {"param[set][category]", channel.category},
        {"param[set][typeCast]", channel.channelType},
        {"param[set][typeSave]", "rec"},
        {"param[set][onAirCoin]", channel.needCoin},
        {"param[set][fanLevel]", channel.fanChannelLevel},
        {"param[set][adultYN]", channel.isAdult},
        {"param[set][passwordYN]", channel.isPwd},
        {"param[set][password]", channel.password},
        {"param[set][watchLimit]", channel.userMax},
    });
}

} // namespace

OwnBroadcast::OwnBroadcast(ChannelRef channel)
    : m_channel(std::move(channel))
{
}

void OwnBroadcast::broadcastingStartAlert()
{
    Alerts::ask({"방송을 시작하시겠습니까?"}, {this, &OwnBroadcast::broadcastRequestAPI});
}

void OwnBroadcast::broadcastRequestAPI()
{
    if (m_phase != Phase::Preview)
        return;
    m_phase = Phase::Requested;

    // The handler belongs to the shell's owner and not to this object, so it still runs when the
    // room has gone. A start granted too late is then ended by the code in the answer, as the
    // record has not received it.
    const auto onAnswer = [broadcast = QPointer(this)](const Value &answer) {
        URLManager::storeAnswer(answer);
        if (broadcast && broadcast->m_phase == Phase::Requested)
            broadcast->startAnswered(answer);
        else if (APIService::isSuccess(answer))
            requestBroadcastEndAPI(answer["data"]["code"].toText(), Ending::Forced);
    };
    // A fault of the call takes the same path with an empty answer, which brings the phase back to
    // Preview.
    APIService::send("mediaLive", startFields(*m_channel), {Shell::owner(), onAnswer},
                     {this, [onAnswer](const Value &) { onAnswer({}); }});
}

void OwnBroadcast::end(Ending ending)
{
    disconnect(m_appWatch);
    SharedObj::nativeProDigEnd(this);
    // From Announcing on, the record holds the service's code and the broadcast must be ended
    // there. In Requested there is no code yet, so the answer's handler sends the end when it
    // finds the phase changed. A second call finds Over and sends nothing.
    const Phase phase = std::exchange(m_phase, Phase::Over);
    if (phase == Phase::Announcing || phase == Phase::OnAir)
        requestBroadcastEndAPI(m_channel->idx, ending);
}

void OwnBroadcast::requestBroadcastEndAPI(const QString &code, Ending ending)
{
    const auto onAnswer = [code, ending](const Value &answer) {
        if (!URLManager::storeAnswer(answer))
            return;
        if (!APIService::isSuccess(answer)) {
            if (ending == Ending::ByCaster)
                Alerts::tellMessage(answer);
        } else if (URLManager::channel_now_data && URLManager::channel_now_data->idx == code) {
            // Cleared only while it still names the ended broadcast, since another channel may
            // have taken its place by the time the answer comes.
            URLManager::channel_now_data.reset();
        }
    };
    APIService::send(
        "mediaLive",
        GlobalFunctions::returnCommonParams().with({{"param[action]", "end"}, {"param[where][code]", code}}),
        {Shell::owner(), onAnswer});
}

void OwnBroadcast::startAnswered(const Value &answer)
{
    if (!APIService::isSuccess(answer)) {
        // Back in Preview, the user can ask for the start again.
        m_phase = Phase::Preview;
        if (answer.isNull())
            emit unanswered();
        else
            emit refused(answer);
        return;
    }

    m_phase = Phase::Announcing;
    m_channel->idx = answer["data"]["code"].toText();
    m_channel->setStream(answer["data"]);
    announce();
}

void OwnBroadcast::announce()
{
    if (m_phase != Phase::Announcing)
        return;
    // The count is compared before it is raised: calls that find 0, 1 and 2 go ahead, and the one
    // that finds 3 gives up.
    if (m_announceAttempts++ == mostAnnounceAttempts)
        return emit unannounced();
    AppConnection &app = AppService::getApp();
    if (app.isConnected())
        return sendAnnouncement();

    SharedObj::nativeProDigStart(Texts::preparing, this);
    // This connect, or one that is under way or waits for its pause.
    m_appWatch = connect(&app, &RtmpConnection::statusReported, this, &OwnBroadcast::appStatusReported);
    // The watch is set up before this call, so that even a status reported at once is seen.
    AppService::connect();
}

void OwnBroadcast::sendAnnouncement()
{
    // A copy is announced, since announcing encodes the texts of the record.
    const ChannelRef record = ChannelInfo::buildChannelInfo(m_channel->toValue().with({{"base64YN", "N"}}));
    // The first callback takes the answer, the second the fault of the call, which leads to the
    // next attempt.
    AppService::createChannel(
        {{this, [this](const Value &) { announced(); }}, {this, [this](const Value &) { announce(); }}},
        *record);
}

void OwnBroadcast::appStatusReported(const QString &code)
{
    // Other codes leave the watch in place, as they do not settle the connection.
    if (code != RtmpStatus::connectSuccess && code != RtmpStatus::connectClosed
        && code != RtmpStatus::connectFailed)
        return;
    // One watch serves one attempt. If it stayed, the next attempt would add a second one and each
    // status would be handled twice.
    disconnect(m_appWatch);
    if (code == RtmpStatus::connectSuccess)
        sendAnnouncement();
    // A failed connection is a service fault, which ends the application.
    else if (code == RtmpStatus::connectFailed)
        emit unannounced();
    else
        announce();
}

void OwnBroadcast::announced()
{
    // The end may have come while the call was out, and a late answer must not turn Over back into
    // OnAir.
    if (m_phase != Phase::Announcing)
        return;
    m_phase = Phase::OnAir;
    SharedObj::nativeProDigEnd(this);
    emit granted();
}
