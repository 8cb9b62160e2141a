/*
 * Grabs a window and saves it as a PNG; if that fails, the running test is marked as failed, but
 * the picture is still returned.
 */
#include "support/screen/Screen.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

QImage saveScreen(QQuickWindow *window, const QString &name)
{
    const QDir folder(PELORA_SCREENS_DIR);
    const QImage picture = window->grabWindow();
    if (!folder.mkpath(".") || !picture.save(folder.filePath(name + ".png")))
        QTest::qFail(qPrintable("Could not save the screen " + name), __FILE__, __LINE__);
    return picture;
}
