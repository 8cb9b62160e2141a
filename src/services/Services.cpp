#include "services/Services.h"

#include "services/APIService.h"
#include "services/AppService.h"
#include "services/UpdateCheck.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"
#include "utils/device/NativeDeviceProperties.h"

Services::Services(const QString &envUrl)
{
    URLManager::reset(envUrl);
    GlobalVars::reset();
    NativeDeviceProperties::reset();
    UpdateCheck::lastVersion = QString();
}

Services::~Services()
{
    SharedObj::reset();
    AppService::reset();
    APIService::reset();
}
