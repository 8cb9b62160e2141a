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

// An opener may wait for the browser that it started. Ending it leaves the browser open.
DesktopDevice::~DesktopDevice()
{
    delete m_window;
    for (QProcess *opener : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished();
    }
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

// An address may hold a session key. QDesktopServices logs one that it cannot open, and so does xdg-open, so
// the address is written out only when no browser took it, for the user to open it himself.
void DesktopDevice::openInBrowser(const QUrl &url)
{
    auto *opener = new QProcess(this);
    opener->setProgram("xdg-open");
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const auto ended = [this, opener](bool isOpen) {
        opener->deleteLater();
        if (isOpen)
            return;
        const QString address = opener->arguments().first();
        qWarning("No browser could open this address, so open it yourself: %s", qUtf8Printable(address));
        emit browserUnavailable(address);
    };
    connect(opener, &QProcess::finished, this, [ended](int exitCode, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && exitCode == 0);
    });
    connect(opener, &QProcess::errorOccurred, this, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    opener->start();
}
