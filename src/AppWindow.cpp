#include "AppWindow.h"

#include "PELORA_ANDROID.h"
#include "configure/Config.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QStyleHints>

namespace {

const QUrl windowLayout("qrc:/qml/Pelora/App/AppWindowLayout.qml");
/// The layout of the live list, which shows first.
const QUrl firstPageLayout("qrc:/qml/Pelora/Views/LiveListPageLayout.qml");

std::unique_ptr<QQmlEngine> makeEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qml");
    return engine;
}

/// An engine whose loader thread is reading the layouts. A component that is then made for one of them
/// waits for what is still to be read.
std::unique_ptr<QQmlEngine> aheadEngine;

} // namespace

void AppWindow::loadAhead()
{
    aheadEngine = makeEngine();
    for (const QUrl &layout : {windowLayout, firstPageLayout})
        new QQmlComponent(aheadEngine.get(), layout, QQmlComponent::Asynchronous, aheadEngine.get());
}

AppWindow::AppWindow(PELORA_ANDROID &app)
    : m_engine(aheadEngine ? std::move(aheadEngine) : makeEngine())
{
    // A view scrolls by units of the stage, which are far smaller than a desktop's pixels.
    constexpr int linesPerWheelNotch = 10;
    QGuiApplication::styleHints()->setWheelScrollLines(linesPerWheelNotch);

    QQmlComponent component(m_engine.get(), windowLayout);
    m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties({
        {"app", QVariant::fromValue(&app)},
        {"title", Config::TITLE_TXT},
    })));
    if (!m_window)
        qFatal("%s", qUtf8Printable(component.errorString()));
    m_window->setIcon(QPixmap(":/pictures/app-icon", "svg"));
    app.tabs().applyChangesBeforeInputTo(m_window.get());
    Device::current().adoptWindow(m_window.get());
    m_window->show();
}
