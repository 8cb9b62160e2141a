#pragma once

#include <QImage>

class QQuickWindow;

/// Draws the window and keeps the picture as `build/screens/<name>.png` in the source tree.
QImage saveScreen(QQuickWindow *window, const QString &name);
