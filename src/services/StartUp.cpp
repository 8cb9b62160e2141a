#include "services/StartUp.h"

#include "platform/device/Device.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/NetworkType.h"
#include "services/Shell.h"
#include "services/UpdateCheck.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"
#include "utils/device/NativeDeviceInfo.h"
#include "utils/device/NativeDeviceProperties.h"

namespace {

void readDeviceProperties()
{
    NativeDeviceInfo reader;
    QObject::connect(&reader, &NativeDeviceInfo::PROPERTIES_PARSED, [] {
        constexpr int firstCurrentSdk = 19;
        SharedObj::androidOs = NativeDeviceProperties::OS_VERSION.value;
        SharedObj::androidSdk = NativeDeviceProperties::OS_SDK_VERSION.value;
        SharedObj::isVer =
            SharedObj::androidSdk.isNull() || Value(SharedObj::androidSdk).toNumber() < firstCurrentSdk;
    });
    try {
        reader.parse();
    } catch (const std::runtime_error &) {
        // A device without the file keeps the defaults.
    }
}

void noteFirstRun()
{
    Device &device = Device::current();
    LocalStore store(device.dataDirectory(), "autoStart", device.keyStore());
    if (store.get("val").isNull()) {
        store.set("val", "1");
        APIService::send("install");
    }
}

void rankingResultHandler(const Value &answer)
{
    if (answer.isNull())
        return;
    // The request names no session, so its answer must not undo a login that has come meanwhile.
    URLManager::common_data = answer.with({{"sessKey", URLManager::sessionKey()}});
    if (APIService::isSuccess(answer))
        URLManager::ranking_data = answer["data"];
}

} // namespace

StartUp::StartUp()
{
    connect(&m_autoLogin, &AutoLogin::ended, this, [this] { setStep(Step::Ended); });
}

void StartUp::begin()
{
    const auto *check = new UpdateCheck(this);
    connect(check, &UpdateCheck::upDateCheckEnd, this, &StartUp::afterVersionCheck);
    connect(check, &UpdateCheck::failed, this, [this] { setStep(Step::Ended); });
    readDeviceProperties();
    noteFirstRun();
    connect(&Device::current(), &Device::launched, this, &StartUp::launchHandler);
}

void StartUp::setStep(Step step)
{
    if (std::exchange(m_step, step) == step)
        return;
    emit stepChanged();
    if (step == Step::Ended)
        emit Shell::current().startUpEnded();
}

void StartUp::afterVersionCheck()
{
    setStep(Step::SignIn);
    if (const auto key = std::exchange(m_waitingSessionKey, std::nullopt))
        takeSessionKey(*key);

    AppService::connect();
    APIService::send("eventRanking", {}, {this, rankingResultHandler});
    GlobalFunctions::requestDeniedAPI();
    if (SharedObj::isSwitchedOn("autoPush"))
        m_push.registGCM();
    else
        m_push.unregistGCM();

    if (NetworkType::isForbidden()) {
        Alerts::ask({"Wi-Fi가 연결되지 않았습니다. 3G/4G 네트워크로 이용하시겠습니까? "
                     "3G로 연결되는 경우 데이터 요금이 부과될 수 있습니다."},
                    {}, {this, GlobalFunctions::appClose});
    }
}

void StartUp::launchHandler(const QStringList &arguments)
{
    const QString address = arguments.value(0);
    const QString query = address.sliced(address.indexOf('?') + 1);
    for (const QString &piece : query.split('&')) {
        const QStringList nameAndValue = piece.split('=');
        if (nameAndValue.first() == "sessKey")
            takeSessionKey(nameAndValue.value(1));
    }
}

// The key replaces the one in use only once the service has named its user: a key that it refuses ends no
// session. Nor does one whose answer comes after a later launch address, a login by hand or a logout: the
// session that the user chose last stays. The automatic login gives way to the page that handed the key
// over, whichever is answered first.
void StartUp::takeSessionKey(const QString &key)
{
    if (URLManager::version_data.isNull()) {
        m_waitingSessionKey = key;
        return;
    }
    const int launch = ++m_launchCount;
    const auto onAnswer = [this, key, launch, askedIn = URLManager::sessionNumber](const Value &answer) {
        const bool isAutomaticLoginSince = m_autoLogin.hasBroughtTheOnlySessionSince(askedIn);
        if (answer.isNull() || launch != m_launchCount
            || (askedIn != URLManager::sessionNumber && !isAutomaticLoginSince))
            return;
        if (!APIService::isSuccess(answer))
            return Alerts::tellMessage(answer);
        if (isAutomaticLoginSince)
            m_autoLogin.endItsSession();
        URLManager::takeSession(answer.with({{"sessKey", key}}));
        URLManager::storeUser(answer["data"]);
        GlobalFunctions::setLinkURL();
    };
    APIService::send("info", GlobalFunctions::returnCommonParams().with({{"sessKey", key}}),
                     {this, onAnswer});
}
