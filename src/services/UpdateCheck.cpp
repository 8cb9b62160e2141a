#include "services/UpdateCheck.h"

#include "platform/device/Device.h"
#include "services/APIService.h"
#include "services/ServiceFault.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/URLManager.h"

#include <QVersionNumber>

namespace {

void tellAndClose(const QString &message)
{
    Alerts::tell(message, {Shell::owner(), GlobalFunctions::appClose});
}

bool isNewer(const QString &version, const QString &than)
{
    return QVersionNumber::fromString(version).normalized() > QVersionNumber::fromString(than).normalized();
}

} // namespace

UpdateCheck::UpdateCheck(QObject *parent)
    : QObject(parent)
    , m_askedIn(URLManager::sessionNumber)
{
    const Device::Descriptor descriptor = Device::current().descriptor();
    GlobalVars::DEVICE_VERSION = descriptor.versionNumber;

    const auto onResponse = [this](const HttpResponse &response) {
        deleteLater();
        if (passes(response))
            emit upDateCheckEnd();
        else
            emit failed();
    };
    APIService::http().post(QUrl(URLManager::ENV_SERVER_URL),
                            GlobalFunctions::returnCommonParams().with({{"auid", descriptor.id}}),
                            {this, onResponse});
}

bool UpdateCheck::passes(const HttpResponse &response)
{
    const QString noInternet = "인터넷이 연결되어 있지 않습니다.";
    const Value answer = URLManager::parsingJSON(response.body);
    // The alert cannot tell a mistyped address from a lost connection, nor from one that reaches another
    // server.
    const bool isEnvironment =
        answer["successYN"] == "N" || (APIService::isSuccess(answer) && answer["data"].isRecord());
    if (response.isTransportFault || !isEnvironment) {
        qWarning(
            "No environment from %s: %s", qUtf8Printable(URLManager::ENV_SERVER_URL),
            qUtf8Printable(response.isTransportFault ? response.error : "the answer is not an environment"));
    }
    if (APIService::isOffline(response)) {
        tellAndClose(noInternet);
    } else if (response.isTransportFault) {
        Shell::current().serviceCheckFault(faultRecord(ServiceFault::BadConnection));
    } else if (answer.isNull() || (APIService::isSuccess(answer) && !answer["data"].isRecord())) {
        // Without an environment no request can be sent, and start-up would wait for ever.
        Alerts::tell(Texts::noAnswer);
    } else if (!APIService::isSuccess(answer)) {
        tellAndClose(answer["successYN"] == "N" ? Alerts::messageOf(answer) : noInternet);
    } else {
        URLManager::storeAnswer(answer, m_askedIn);
        URLManager::version_data = answer["data"];
        URLManager::sort_data = answer["data"]["sortType"];
        lastVersion = answer["data"]["version"].toText();
        if (!isNewer(lastVersion, GlobalVars::DEVICE_VERSION))
            return true;
        offerUpdate();
    }
    return false;
}

void UpdateCheck::offerUpdate()
{
    const auto update = [] {
        Device::current().openUrl(URLManager::version_data["linkUpdate"].toText());
        GlobalFunctions::appClose();
    };
    Alerts::ask({"프로그램 업데이트가 있습니다. \n업데이트 후 사용 가능합니다.", "업데이트"},
                {Shell::owner(), update},
                {Shell::owner(), [] { tellAndClose("업데이트후 사용 가능합니다."); }});
}
