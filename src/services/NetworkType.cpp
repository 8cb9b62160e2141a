#include "services/NetworkType.h"

#include "platform/device/Device.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"

namespace {

bool isActive(const QString &name, const QStringList &namesOnIOS)
{
    return std::ranges::any_of(Device::current().networkInterfaces(), [&](const auto &network) {
        return network.isActive
               && (SharedObj::isIOS() ? namesOnIOS.contains(network.name) : network.name.toLower() == name);
    });
}

} // namespace

void NetworkType::detect()
{
    if (isActive("mobile", {"pdp_ip0", "pdp_ip1", "pdp_ip2"}))
        GlobalVars::currentNetwork = "mobile";
    else if (isActive("wifi", {"en0", "en1"}))
        GlobalVars::currentNetwork = "wifi";
}

bool NetworkType::isForbidden()
{
    return GlobalVars::currentNetwork == "mobile" && !SharedObj::isSwitchedOn("auto3g4g");
}

bool NetworkType::isUp()
{
    return std::ranges::any_of(Device::current().networkInterfaces(), &Device::NetworkInterface::isActive);
}
