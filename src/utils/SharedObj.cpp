#include "utils/SharedObj.h"

#include "platform/ui/Stage.h"

namespace {

struct Spinner {
    const QObject *owner = nullptr;
    QMetaObject::Connection ownerWatch;
};

Spinner nativeProDig;
Overlays::AlertId alertDia = 0;
std::unique_ptr<LocalStore> loginStore;

Overlays &overlays()
{
    return *Stage::current().overlays();
}

} // namespace

void SharedObj::reset()
{
    androidOs = androidSdk = heartLocation = "";
    isVer = false;
    QObject::disconnect(std::exchange(nativeProDig, {}).ownerWatch);
    alertDia = 0;
    loginStore.reset();
}

bool SharedObj::isIOS()
{
    return Device::current().runtimeVersion().startsWith("IOS");
}

LocalStore &SharedObj::getLoginInfo()
{
    if (!loginStore) {
        Device &device = Device::current();
        loginStore =
            std::make_unique<LocalStore>(device.dataDirectory(), "nubix-loginData", device.keyStore());
        // The password is its one protected value, and only the system's key store may hold it.
        QObject::connect(loginStore.get(), &LocalStore::protectedValueLost, [] {
            qWarning("The password is not kept, so the next start will not log in by itself: no system key "
                     "store (a key ring or a wallet on the session bus) answers.");
        });
    }
    return *loginStore;
}

bool SharedObj::isSwitchedOn(const QString &key)
{
    return getLoginInfo().get(key) != false;
}

void SharedObj::nativeProDigStart(const QString &message, QObject *owner)
{
    QObject::disconnect(nativeProDig.ownerWatch);
    nativeProDig = {owner,
                    QObject::connect(owner, &QObject::destroyed, &overlays(), [] { nativeProDigEnd(); })};
    overlays().setSpinnerMessage(message);
}

void SharedObj::nativeProDigEnd()
{
    QObject::disconnect(std::exchange(nativeProDig, {}).ownerWatch);
    overlays().setSpinnerMessage({});
}

void SharedObj::nativeProDigEnd(const QObject *owner)
{
    if (nativeProDig.owner == owner)
        nativeProDigEnd();
}

void SharedObj::showAlertForSelf(Alert alert)
{
    showAlertForSelfClose();
    alertDia = overlays().showAlert(std::move(alert));
}

void SharedObj::showAlertForSelfClose()
{
    overlays().disposeAlert(alertDia);
}

void SharedObj::closePopup(QPointer<Popup> &slot)
{
    if (const QPointer popup = std::exchange(slot, nullptr))
        popup->close();
}
