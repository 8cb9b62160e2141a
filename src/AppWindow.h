#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

class PELORA_ANDROID;

/// The window in which the application shows. It must go before the application does.
class AppWindow
{
public:
    /// Has the QML loader thread read the window's layouts and the first page's while the device and the
    /// application start; the next window takes them over. It needs the `QGuiApplication`.
    static void loadAhead();

    explicit AppWindow(PELORA_ANDROID &app);

    QQuickWindow &window() const { return *m_window; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
