/*
 * Keeps the one live device in a file-local pointer, set by its constructor and cleared by its
 * destructor, and lets three URL schemes through to the browser.
 */
#include "platform/device/Device.h"

namespace {

Device *currentDevice = nullptr;

} // namespace

Device::Device()
{
    Q_ASSERT(!currentDevice);
    currentDevice = this;
}

Device::~Device()
{
    currentDevice = nullptr;
}

Device &Device::current()
{
    Q_ASSERT(currentDevice);
    return *currentDevice;
}

void Device::openUrl(const QString &address)
{
    const QUrl url(address);
    if (url.isValid() && QStringList{"http", "https", "market"}.contains(url.scheme()))
        openInBrowser(url);
}
