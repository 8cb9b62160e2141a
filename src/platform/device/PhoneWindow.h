#pragma once

#include "platform/device/Device.h"

#include <QWindow>

/// Makes a desktop window stand for a phone. Escape is the back key, Ctrl+R turns the phone, and a minimised
/// window is in the background: the device's signals tell of them. It belongs to the window.
class PhoneWindow : public QObject
{
public:
    PhoneWindow(QWindow *window, Device *device);

    void showAs(Orientation orientation);
    void bringToFront();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool takeKey(const QKeyEvent &key);
    void stateChangedHandler(Qt::WindowState state);
    void resizeWithinMonitor(QSize size);

    QWindow *m_window;
    Device *m_device;
    bool m_isLandscape = false;
    bool m_isMinimised = false;
};
