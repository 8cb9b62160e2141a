#include "bench/probes/Report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

/// The least that a Qt Quick program does before its first frame.
int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 540; height: 960; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                     [] { report("frame"); });
    return QGuiApplication::exec();
}
