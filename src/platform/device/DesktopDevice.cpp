#include "platform/device/DesktopDevice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>

DesktopDevice::DesktopDevice(Descriptor descriptor, QString dataDirectory)
    : m_descriptor(std::move(descriptor))
    , m_dataDirectory(std::move(dataDirectory))
    , m_keyStore(m_descriptor.id)
{
    connect(&m_network, &NetworkWatcher::changed, this, &Device::networkChanged);
}

DesktopDevice::~DesktopDevice()
{
    delete m_window;
}

void DesktopDevice::launch(const QStringList &arguments)
{
    if (m_window)
        m_window->bringToFront();
    QMetaObject::invokeMethod(
        this, [this, arguments] { emit launched(arguments); }, Qt::QueuedConnection);
}

QString DesktopDevice::runtimeVersion() const
{
    return QSysInfo::kernelType().toUpper() + ' ' + QSysInfo::kernelVersion();
}

std::optional<QByteArray> DesktopDevice::readFile(const QString &path) const
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

void DesktopDevice::adoptWindow(QWindow *window)
{
    m_window = new PhoneWindow(window, this);
}

void DesktopDevice::showAs(Orientation orientation)
{
    if (m_window)
        m_window->showAs(orientation);
}

// The desktop lifts the request by itself when the application leaves the bus.
void DesktopDevice::keepScreenAwake()
{
    const QString screenSaver = "org.freedesktop.ScreenSaver";
    auto request =
        QDBusMessage::createMethodCall(screenSaver, "/org/freedesktop/ScreenSaver", screenSaver, "Inhibit");
    request << m_descriptor.id << QString("방송 시청");
    QDBusConnection::sessionBus().send(request);
}

// Not `quit`, which first asks the window to close, and the window leaves that to the application.
void DesktopDevice::exitApplication()
{
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

// An address may hold a session key. QDesktopServices logs one that it cannot open, and so does xdg-open.
void DesktopDevice::openInBrowser(const QUrl &url)
{
    QProcess opener;
    opener.setProgram("xdg-open");
    opener.setArguments({url.toString(QUrl::FullyEncoded)});
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    if (!opener.startDetached())
        qWarning("Cannot open a web page: xdg-open is missing");
}
