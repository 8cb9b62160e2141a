#include "AppWindow.h"

#include "PELORA_ANDROID.h"
#include "configure/Config.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QStyleHints>

AppWindow::AppWindow(PELORA_ANDROID &app)
{
    // A view scrolls by units of the stage, which are far smaller than a desktop's pixels.
    constexpr int linesPerWheelNotch = 10;
    QGuiApplication::styleHints()->setWheelScrollLines(linesPerWheelNotch);

    m_engine.addImportPath("qrc:/qml");
    QQmlComponent component(&m_engine, QUrl("qrc:/qml/Pelora/App/AppWindowLayout.qml"));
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
