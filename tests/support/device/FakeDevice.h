#pragma once

#include "platform/device/Device.h"
#include "platform/device/media/GeneratedCapture.h"
#include "support/device/FakeKeyStore.h"

#include <QHash>
#include <QPointer>
#include <QWindow>

/// A phone that does what the test says and notes what the application asks of it.
/// A new one on the same data directory is the same phone after a restart of the application.
class FakeDevice : public Device
{
    Q_OBJECT

public:
    explicit FakeDevice(QString dataDirectory);

    // What the phone is like.
    Descriptor application;
    QString runtime = "AND 13";
    QHash<QString, QByteArray> files{
        {"/system/build.prop", "ro.build.version.release=13\nro.build.version.sdk=33\n"}};
    Screen display{.dpi = 480, .resolution = {1080, 1920}};
    QList<NetworkInterface> interfaces{{.name = "wifi", .isActive = true}};
    FakeKeyStore keys;
    /// Two cameras and a microphone; it also tells which of them are open.
    GeneratedCapture capture;
    /// There is no speaker unless this makes one.
    std::function<std::unique_ptr<Speaker>()> makeSpeaker = [] { return nullptr; };
    /// The id that a registration brings at once. Without one it brings none, until `deliverPushId`.
    QString immediatePushId;
    /// Without one, every address opened comes back as unavailable.
    bool hasBrowser = true;

    // What the application has asked for.
    /// Also those that no browser took.
    QList<QUrl> openedUrls;
    /// The sender number of each registration.
    QStringList pushRegistrations;
    int pushUnregistrations = 0;
    int softKeyboardRequests = 0;
    Orientation shownOrientation = Orientation::Upright;
    bool isScreenKeptAwake = false;
    bool hasExited = false;

    // What the user and the world do.
    /// Arrives from the event loop, so a first start can be given its arguments before the application
    /// exists.
    void launch(const QStringList &arguments = {});
    void turn(Orientation orientation) { emit turned(orientation); }
    void pressBack() { emit backKeyPressed(); }
    void closeWindow() { emit closeRequested(); }
    void goToBackground() { emit wentToBackground(); }
    void comeToForeground() { emit cameToForeground(); }
    void showSoftKeyboard(int top);
    void hideSoftKeyboard();
    void changeNetwork(const QList<NetworkInterface> &newInterfaces);
    void deliverPushId(const QString &id) { emit pushRegistered(id); }

    Descriptor descriptor() const override { return application; }
    QString runtimeVersion() const override { return runtime; }
    QString dataDirectory() const override { return m_dataDirectory; }
    KeyStore &keyStore() override { return keys; }
    std::optional<QByteArray> readFile(const QString &path) const override;
    QList<NetworkInterface> networkInterfaces() const override { return interfaces; }
    Screen screen() const override { return display; }
    /// The window gets half the resolution of the screen.
    void adoptWindow(QWindow *window) override;
    void showAs(Orientation orientation) override;
    void keepScreenAwake() override { isScreenKeptAwake = true; }
    CaptureHardware &captureHardware() override { return capture; }
    std::unique_ptr<Speaker> openSpeaker() override { return makeSpeaker(); }
    int softKeyboardTop() const override { return m_softKeyboardTop; }
    void requestSoftKeyboard() override { ++softKeyboardRequests; }
    QString registerForPush(const QString &senderNumber) override;
    void unregisterFromPush() override { ++pushUnregistrations; }
    void exitApplication() override { hasExited = true; }

private:
    void openInBrowser(const QUrl &url) override;

    QString m_dataDirectory;
    QPointer<QWindow> m_window;
    int m_softKeyboardTop = 0;
};
