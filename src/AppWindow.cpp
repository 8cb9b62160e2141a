#include "AppWindow.h"

#include "PELORA_ANDROID.h"
#include "configure/Config.h"

#include <QQmlComponent>

AppWindow::AppWindow(PELORA_ANDROID &app)
{
    m_engine.addImportPath("qrc:/qml");
    QQmlComponent component(&m_engine, QUrl("qrc:/qml/Pelora/App/AppWindowLayout.qml"));
    m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties({
        {"app", QVariant::fromValue(&app)},
        {"title", Config::TITLE_TXT},
    })));
    if (!m_window)
        qFatal("%s", qUtf8Printable(component.errorString()));
    Device::current().adoptWindow(m_window.get());
    m_window->show();
}
