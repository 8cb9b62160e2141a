#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

class PELORA_ANDROID;

/// The window in which the application shows. It must go before the application does.
class AppWindow
{
public:
    explicit AppWindow(PELORA_ANDROID &app);

    QQuickWindow &window() const { return *m_window; }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
