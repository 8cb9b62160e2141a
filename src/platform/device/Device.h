#pragma once

#include "platform/device/media/CaptureHardware.h"
#include "platform/device/media/Speaker.h"
#include "platform/store/KeyStore.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <optional>

class QWindow;

enum class Orientation { Upright, UpsideDown, RotatedRight, RotatedLeft };

constexpr bool isLandscape(Orientation orientation)
{
    return orientation == Orientation::RotatedRight || orientation == Orientation::RotatedLeft;
}

/// The one interface to the machine. One device exists at a time, and `current()` is that one.
class Device : public QObject
{
    Q_OBJECT

public:
    struct Descriptor {
        QString id;
        QString versionNumber;
    };

    struct Screen {
        double dpi = 0;
        /// In pixels, held upright.
        QSize resolution;
    };

    struct NetworkInterface {
        QString name;
        bool isActive = false;
    };

    static Device &current();

    virtual Descriptor descriptor() const = 0;
    /// Begins with the name of the system, "IOS" on iOS.
    virtual QString runtimeVersion() const = 0;
    /// Where the application's stores live.
    virtual QString dataDirectory() const = 0;
    virtual KeyStore &keyStore() = 0;
    /// Nothing when the file cannot be read.
    virtual std::optional<QByteArray> readFile(const QString &path) const = 0;
    virtual QList<NetworkInterface> networkInterfaces() const = 0;

    virtual Screen screen() const = 0;
    /// Hands over the application's window, before it shows: the device sizes it and watches its keys.
    virtual void adoptWindow(QWindow *window) = 0;
    /// Gives the window the shape of that orientation.
    virtual void showAs(Orientation orientation) = 0;
    virtual void keepScreenAwake() = 0;

    /// The top edge of the soft keyboard in screen pixels; 0 while none is up.
    virtual int softKeyboardTop() const = 0;
    /// Does nothing on a device that has no soft keyboard.
    virtual void requestSoftKeyboard() = 0;

    virtual CaptureHardware &captureHardware() = 0;
    /// Null on a machine without sound.
    virtual std::unique_ptr<Speaker> openSpeaker() = 0;

    /// Opens http, https and market addresses outside the application, and ignores every other. Should no
    /// browser take one, `browserUnavailable` follows.
    void openUrl(const QString &address);

    /// The answer holds "registrationID:" and the id when there is one at once; else `pushRegistered` may
    /// bring it later.
    virtual QString registerForPush(const QString &senderNumber) = 0;
    virtual void unregisterFromPush() = 0;

    virtual void exitApplication() = 0;

signals:
    /// The user has turned the phone. Whether the screen follows is up to the application.
    void turned(Orientation orientation);
    void backKeyPressed();
    void softKeyboardActivated();
    void softKeyboardDeactivated();
    void wentToBackground();
    void cameToForeground();
    /// The user closes the window; the application ends itself in its own way.
    void closeRequested();
    void networkChanged();
    void pushRegistered(const QString &registrationId);
    /// The application was started, or started again while it runs. Comes from the event loop.
    void launched(const QStringList &arguments);
    /// No browser could be given the address, so the user has to open it himself.
    void browserUnavailable(const QString &address);

protected:
    Device();
    ~Device() override;

    virtual void openInBrowser(const QUrl &url) = 0;
};
