#pragma once

#include "platform/device/Device.h"
#include "platform/device/NetworkWatcher.h"
#include "platform/device/PhoneWindow.h"
#include "platform/device/SystemKeyStore.h"
#include "platform/device/media/GeneratedCapture.h"
#include "platform/device/media/SystemMedia.h"

#include <QPointer>

/// A Linux desktop in the part of a phone. It has neither a soft keyboard nor a push service.
class DesktopDevice : public Device
{
    Q_OBJECT

public:
    DesktopDevice(Descriptor descriptor, QString dataDirectory);
    ~DesktopDevice() override;

    /// Announces a start of the application, the first or a later one, and brings its window to the front.
    void launch(const QStringList &arguments);
    /// Puts two generated cameras and a tone in the place of the machine's cameras and microphones.
    void useTestCamera() { m_capture = std::make_unique<GeneratedCapture>(); }

    Descriptor descriptor() const override { return m_descriptor; }
    QString runtimeVersion() const override;
    QString dataDirectory() const override { return m_dataDirectory; }
    KeyStore &keyStore() override { return m_keyStore; }
    std::optional<QByteArray> readFile(const QString &path) const override;
    QList<NetworkInterface> networkInterfaces() const override { return {m_network.connection()}; }

    /// Always the reference screen, whatever the monitor: the stage scales it to the window.
    Screen screen() const override { return {.dpi = 480, .resolution = {1080, 1920}}; }
    void adoptWindow(QWindow *window) override;
    void showAs(Orientation orientation) override;
    void keepScreenAwake() override;

    CaptureHardware &captureHardware() override { return *m_capture; }
    std::unique_ptr<Speaker> openSpeaker() override { return SystemMedia::openSpeaker(); }

    int softKeyboardTop() const override { return 0; }
    void requestSoftKeyboard() override {}
    QString registerForPush(const QString & /*senderNumber*/) override { return {}; }
    void unregisterFromPush() override {}

    void exitApplication() override;

private:
    void openInBrowser(const QUrl &url) override;

    Descriptor m_descriptor;
    QString m_dataDirectory;
    SystemKeyStore m_keyStore;
    NetworkWatcher m_network;
    std::unique_ptr<CaptureHardware> m_capture = std::make_unique<SystemMedia>();
    QPointer<PhoneWindow> m_window;
};
