#include "services/AppService.h"

#include "configure/Config.h"
#include "platform/core/Base64.h"
#include "platform/rtmp/RtmpStatus.h"
#include "services/ServiceFault.h"
#include "services/Shell.h"
#include "utils/URLManager.h"

namespace {

/// After the first connection that ends without an answer; each further one doubles it.
constexpr Milliseconds firstPause = 1s;
constexpr Milliseconds longestPause = 30s;

std::unique_ptr<AppConnection> appNc;

} // namespace

AppConnection::AppConnection()
{
    connect(this, &RtmpConnection::statusReported, this, &AppConnection::statusHandler);
}

void AppConnection::connectAfterPause(const QString &address)
{
    if (m_pause.isRunning())
        return;
    m_address = address;
    if (const Milliseconds pause = pauseBeforeNext(); pause > 0ms)
        m_pause.startOnce(pause);
    else
        connectTo(address);
}

Milliseconds AppConnection::pauseBeforeNext() const
{
    if (m_shortLives == 0)
        return 0ms;
    Milliseconds pause = firstPause;
    for (int shortLife = 1; shortLife < m_shortLives && pause < longestPause; ++shortLife)
        pause *= 2;
    return std::min(pause, longestPause);
}

void AppConnection::callNoting(const QString &method, std::vector<Value> arguments, Responder responder)
{
    if (responder.result) {
        const auto noted = [this, result = responder.result](const Value &answer) {
            m_hasAnswered = true;
            m_shortLives = 0;
            result(answer);
        };
        responder.result = {responder.result.owner(), noted};
    }
    call(method, std::move(arguments), std::move(responder));
}

void AppConnection::statusHandler(const QString &code)
{
    if (code == RtmpStatus::connectClosed || code == RtmpStatus::connectFailed) {
        if (!std::exchange(m_hasAnswered, false))
            ++m_shortLives;
    }

    if (code == RtmpStatus::connectSuccess)
        emit appNcSuccess();
    else if (code == RtmpStatus::networkChange)
        m_hasNetworkChanged = true;
    else if (code == RtmpStatus::connectFailed || (code == RtmpStatus::connectClosed && m_hasNetworkChanged))
        Shell::current().serviceCheckFault(faultRecord(ServiceFault::EmergencyMaintenance));
    else if (code == "NetConnection.OverLapLogin.Closed")
        Shell::current().serviceCheckFault(faultRecord(ServiceFault::LoginElsewhere));
}

void AppService::reset()
{
    appNc.reset();
}

AppConnection &AppService::getApp()
{
    if (appNc)
        return *appNc;
    appNc = std::make_unique<AppConnection>();
    // The server forgets who was there with each connection that it loses.
    QObject::connect(appNc.get(), &AppConnection::appNcSuccess, appNc.get(), [] {
        if (URLManager::isLoggedIn())
            setLogin({}, URLManager::login_data["id"].toText(), URLManager::sessionKey());
    });
    return *appNc;
}

void AppService::connect()
{
    getApp().connectAfterPause(URLManager::version_data["serverApp"].toText());
}

void AppService::close()
{
    if (!appNc)
        return;
    appNc->stopPause();
    if (appNc->isConnected())
        appNc->close();
}

void AppService::setLogin(Responder responder, const QString &id, const QString &sessKey)
{
    getApp().callNoting("setLogin", {id, sessKey, Config::PATNER_CODE}, std::move(responder));
}

void AppService::setLogout(Responder responder, const QString &id)
{
    getApp().callNoting("setLogout", {id}, std::move(responder));
}

void AppService::createChannel(Responder responder, ChannelInfo &channel)
{
    channel.base64YN = "Y";
    channel.title = Base64::encode(channel.title);
    channel.greeting = Base64::encode(channel.greeting);
    getApp().callNoting("createChannel", {channel.toValue()}, std::move(responder));
}

void AppService::getChannelList(Responder responder)
{
    getApp().callNoting("getChannelList", {Config::PATNER_CODE}, std::move(responder));
}
