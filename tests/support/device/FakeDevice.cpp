/*
 * Plays the phone: calls from the application are noted in public fields, and what the test does
 * reaches the application as signals. State changes before its signal goes out, so a slot that
 * asks the device back sees the new value. `launch` and the lack of a browser are reported through
 * the event loop, after the call has returned.
 */
#include "support/device/FakeDevice.h"

FakeDevice::FakeDevice(QString dataDirectory)
    : application{.id = PELORA_APP_ID, .versionNumber = PELORA_APP_VERSION}
    , m_dataDirectory(std::move(dataDirectory))
{
}

void FakeDevice::launch(const QStringList &arguments)
{
    QMetaObject::invokeMethod(
        this, [this, arguments] { emit launched(arguments); }, Qt::QueuedConnection);
}

void FakeDevice::openInBrowser(const QUrl &url)
{
    openedUrls << url;
    if (!hasBrowser) {
        QMetaObject::invokeMethod(
            this, [this, url] { emit browserUnavailable(url.toString()); }, Qt::QueuedConnection);
    }
}

void FakeDevice::showSoftKeyboard(int top)
{
    m_softKeyboardTop = top;
    emit softKeyboardActivated();
}

void FakeDevice::hideSoftKeyboard()
{
    m_softKeyboardTop = 0;
    emit softKeyboardDeactivated();
}

void FakeDevice::changeNetwork(const QList<NetworkInterface> &newInterfaces)
{
    interfaces = newInterfaces;
    emit networkChanged();
}

std::optional<QByteArray> FakeDevice::readFile(const QString &path) const
{
    return files.contains(path) ? std::optional(files[path]) : std::nullopt;
}

void FakeDevice::adoptWindow(QWindow *window)
{
    m_window = window;
    // A window that arrives late takes on the orientation already asked for.
    showAs(shownOrientation);
}

void FakeDevice::showAs(Orientation orientation)
{
    shownOrientation = orientation;
    // A screen of 1080 by 1920 gives a window of 540 by 960, or 960 by 540 in landscape.
    const QSize upright = display.resolution / 2;
    if (m_window)
        m_window->resize(isLandscape(orientation) ? upright.transposed() : upright);
}

QString FakeDevice::registerForPush(const QString &senderNumber)
{
    pushRegistrations << senderNumber;
    // The id "abc" comes back as "registrationID:abc"; an empty one gives an empty string.
    return immediatePushId.isEmpty() ? QString() : "registrationID:" + immediatePushId;
}
