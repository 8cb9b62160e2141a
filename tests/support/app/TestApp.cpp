/*
 * Takes the application through its life in a test: a login is left in the store, the shell is
 * built, start-up is waited out, tabs, pages, the back key and alerts steer it, and `quit` takes
 * it down. `startAs` runs that chain through `storeLogin`, `start` and `launch`. Steps that act
 * end in `settle`, so that queued work is done when they return, while steps that wait go through
 * `expect`. The shell exists only between `launch` and `quit`, and the window only under
 * `Display::Window`.
 */
#include "support/app/TestApp.h"

#include "platform/store/LocalStore.h"
#include "platform/ui/SlideSnapshot.h"
#include "platform/ui/WebPicture.h"
#include "services/AppService.h"
#include "support/screen/Screen.h"

namespace {

const QString loginStoreName = "nubix-loginData";
/// The live list's spinner goes with its first row, and nine more follow.
constexpr Milliseconds firstBatchTime = 10ms;

// Walks the visual tree depth first, so a picture comes before those inside it.
void collectPictures(QQuickItem *item, QList<WebPicture *> &pictures)
{
    if (auto *picture = qobject_cast<WebPicture *>(item))
        pictures << picture;
    for (QQuickItem *child : item->childItems())
        collectPictures(child, pictures);
}

} // namespace

TestApp::TestApp(Display display)
    : m_display(display)
{
}

TestApp::~TestApp()
{
    // The report reads the running application, so it has to come before `quit`.
    if (m_app && QTest::currentTestFailed()) {
        qInfo() << "Alert:" << alert() << "Spinner:" << spinner() << "Page:" << tabs().activePage();
        if (m_window)
            saveScreen(&window(), QString("failed-") + QTest::currentTestFunction());
    }
    quit();
}

void TestApp::store(const QString &key, const Value &value)
{
    LocalStore(device.dataDirectory(), loginStoreName, device.keyStore()).set(key, value);
}

void TestApp::storeLogin(const QString &id, const QString &password)
{
    LocalStore store(device.dataDirectory(), loginStoreName, device.keyStore());
    store.set("autoLogin", true);
    store.set("id", id);
    store.setProtected("pw", password);
    // Runs the event loop, in which the fake key store does its work, while `store` still exists.
    expect([&] { return !store.get("pw").isNull(); }, "the password is stored");
}

void TestApp::launch()
{
    quit();
    m_app = std::make_unique<PELORA_ANDROID>(envUrl);
    if (m_display == Display::Window) {
        m_window = std::make_unique<AppWindow>(*m_app);
        expect([this] { return window().isExposed(); }, "the window shows");
    }
}

void TestApp::start()
{
    launch();
    expect(
        [this] {
            return !m_app->isStartingUp() && AppService::getApp().isConnected() && spinner().isEmpty();
        },
        "start-up is complete");
    // Fires the timers due in the next 10 ms at once.
    clock.advance(firstBatchTime);
}

void TestApp::startAs(const QString &id)
{
    // Ends the old run before the store changes, so that nothing it does on its way out follows
    // the new login. The `quit` in `launch` then finds no application and returns.
    quit();
    storeLogin(id);
    start();
}

void TestApp::quit()
{
    if (!m_app)
        return;
    // The window was built on the shell, so it goes first. `settle` then carries out the deletions
    // that both left queued.
    m_window.reset();
    m_app.reset();
    settle();
}

void TestApp::selectTab(int index)
{
    tabs().requestTab(index);
    settle();
}

void TestApp::push(PageId id, std::any data)
{
    tabs().selectedStack().pushView(id, std::move(data));
    settle();
}

void TestApp::pressBack()
{
    device.pressBack();
    settle();
}

void TestApp::answer(const QString &message, const QString &button)
{
    const auto isAsked = [&] { return alert() == message && overlays().alertButtons().contains(button); };
    // Without this return, a missing button would be answered with the index -1.
    if (!expect(isAsked, QString("an alert says \"%1\" with the button %2").arg(message, button)))
        return;
    if (m_window)
        return finger().tap(button);
    overlays().answerAlert(overlays().alertButtons().indexOf(button));
    settle();
}

void TestApp::awaitSlide()
{
    settle();
    expect([this] { return !window().findChild<SlideSnapshot *>()->hasImage(); }, "the slide has ended");
}

void TestApp::screenshot(const QString &name)
{
    awaitSlide();
    saveScreen(&window(), name);
}

void TestApp::screenshotWithPictures(const QString &name)
{
    // A picture that is not visible counts as done, so the wait does not hang on it.
    const auto isDone = [](WebPicture *picture) { return picture->hasImage() || !picture->isVisible(); };
    settle();
    expect([&] { return spinner().isEmpty() && std::ranges::all_of(pictures(), isDone); },
           "the pictures have come");
    screenshot(name);
}

QList<WebPicture *> TestApp::pictures()
{
    QList<WebPicture *> found;
    collectPictures(window().contentItem(), found);
    return found;
}

Popup *TestApp::frontPopup()
{
    // The last row is the frontmost. A pop-up that is no longer open gives null, as a missing row
    // does.
    const PopupRow *row = overlays().popups()->at(overlays().popups()->count() - 1);
    return row && row->popup->isOpen() ? row->popup : nullptr;
}
