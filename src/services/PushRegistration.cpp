#include "services/PushRegistration.h"

#include "configure/Config.h"
#include "platform/device/Device.h"
#include "services/APIService.h"
#include "services/AutoLogin.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"

PushRegistration::PushRegistration(AutoLogin &autoLogin)
    : m_autoLogin(autoLogin)
{
}

void PushRegistration::registGCM()
{
    Device &device = Device::current();
    connect(&device, &Device::pushRegistered, this, &PushRegistration::takeToken, Qt::UniqueConnection);
    const QString answer = device.registerForPush(Config::PUSH_SENDER);
    if (answer.contains("registrationID:"))
        takeToken(answer.section(':', 1));
    else
        report(GlobalVars::DEVICE_TOKEN);
}

void PushRegistration::unregistGCM()
{
    Device::current().unregisterFromPush();
    report("");
}

void PushRegistration::takeToken(const QString &token)
{
    GlobalVars::DEVICE_TOKEN = token;
    report(token);
}

// During start-up the token goes with the automatic login; afterwards a login would be a second one.
void PushRegistration::report(const QString &token)
{
    if (Shell::current().isStartingUp())
        return m_autoLogin.run();
    APIService::send("setAppToken", GlobalFunctions::returnCommonParams().with({{"device[token]", token}}),
                     {this, [](const Value &answer) { Alerts::tellMessage(answer); }},
                     {this, [](const Value &) { Alerts::tell(Texts::noAnswer); }});
}
