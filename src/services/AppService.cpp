#include "services/AppService.h"

#include "configure/Config.h"
#include "platform/core/Base64.h"
#include "platform/rtmp/RtmpStatus.h"
#include "services/ServiceFault.h"
#include "services/Shell.h"
#include "utils/URLManager.h"

namespace {

std::unique_ptr<AppConnection> appNc;

} // namespace

AppConnection::AppConnection()
{
    connect(this, &RtmpConnection::statusReported, this, &AppConnection::statusHandler);
}

void AppConnection::statusHandler(const QString &code)
{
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
    if (!appNc)
        appNc = std::make_unique<AppConnection>();
    return *appNc;
}

void AppService::connect()
{
    getApp().connectTo(URLManager::version_data["serverApp"].toText());
}

void AppService::close()
{
    if (appNc && appNc->isConnected())
        appNc->close();
}

void AppService::setLogin(Responder responder, const QString &id, const QString &sessKey)
{
    getApp().call("setLogin", {id, sessKey, Config::PATNER_CODE}, std::move(responder));
}

void AppService::setLogout(Responder responder, const QString &id)
{
    getApp().call("setLogout", {id}, std::move(responder));
}

void AppService::createChannel(Responder responder, ChannelInfo &channel)
{
    channel.base64YN = "Y";
    channel.title = Base64::encode(channel.title);
    channel.greeting = Base64::encode(channel.greeting);
    getApp().call("createChannel", {channel.toValue()}, std::move(responder));
}

void AppService::getChannelList(Responder responder)
{
    if (appNc && appNc->isConnected())
        appNc->call("getChannelList", {Config::PATNER_CODE}, std::move(responder));
}
