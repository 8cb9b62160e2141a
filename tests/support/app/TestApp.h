#pragma once

#include "AppWindow.h"
#include "PELORA_ANDROID.h"
#include "sandbox/Sandbox.h"
#include "support/app/Finger.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"
#include "support/device/FakeDevice.h"
#include "support/screen/WarningGuard.h"

#include <QTemporaryDir>

class WebPicture;

/// The real application on a fake phone, against a sandbox of its own. Any warning fails the test.
/// A step that waits in vain fails the test too, and the steps after it then do nothing.
class TestApp
{
    WarningGuard m_guard;
    QTemporaryDir m_dataDirectory;

public:
    enum class Display { None, Window };

    explicit TestApp(Display display = Display::None);
    ~TestApp();

    TestClock clock{TestClock::Mode::Running};
    sandbox::Sandbox sandbox;
    FakeDevice device{m_dataDirectory.path()};
    /// Another process's sandbox can take the place of its own.
    QString envUrl = sandbox.envUrl();

    /// Leaves on the phone what an earlier run would have: a setting, or a login to be made automatically.
    void store(const QString &key, const Value &value);
    void storeLogin(const QString &id, const QString &password = "sandbox");

    /// Starts the application, after ending one that runs, and waits for nothing.
    void launch();
    /// Launches, and waits until start-up is complete, the application server connected and the list loaded.
    void start();
    void startAs(const QString &id);
    void quit();

    PELORA_ANDROID &shell() { return *m_app; }
    TabNavigator &tabs() { return m_app->tabs(); }
    Overlays &overlays() { return *m_app->stage()->overlays(); }
    /// As the tab bar asks for it.
    void selectTab(int index);
    void push(PageId id, std::any data = {});
    void pressBack();

    /// The page that shows, or the frontmost pop-up, if it is of that class.
    template<typename Kind>
    Kind *page()
    {
        return qobject_cast<Kind *>(tabs().activePage());
    }

    template<typename Kind>
    Kind *popup()
    {
        return qobject_cast<Kind *>(frontPopup());
    }

    /// The messages that show; empty when there is none.
    QString alert() { return seen(overlays().alertMessage()); }
    QString spinner() { return overlays().spinnerMessage(); }
    /// Waits for the alert with that message and presses its button: on screen, when there is a window.
    void answer(const QString &message, const QString &button = "확인");

    // With a window.
    QQuickWindow &window() { return m_window->window(); }
    Finger finger() { return Finger(window()); }
    void awaitSlide();
    /// Waits for a slide to end, then keeps the picture in `build/screens/`.
    void screenshot(const QString &name);
    /// Also waits until the spinner has gone and the thumbnails have come.
    void screenshotWithPictures(const QString &name);
    QList<WebPicture *> pictures();

private:
    Popup *frontPopup();

    const Display m_display;
    std::unique_ptr<PELORA_ANDROID> m_app;
    std::unique_ptr<AppWindow> m_window;
};
