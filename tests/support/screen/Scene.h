#pragma once

#include "support/screen/WarningGuard.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

/// A piece of QML in a window of its own, scaled as the stage would scale it. Any warning fails the test.
class Scene
{
public:
    /// The source is one item with a size; Qt Quick and the app's skins and components are imported for it.
    explicit Scene(const QByteArray &source, qreal scale = 1, const QVariantMap &properties = {});

    QQuickWindow *window() { return &m_window; }
    QQuickItem *root() const { return m_root.get(); }

    /// Runs JavaScript among the source's ids.
    QVariant evaluate(const QString &expression) const;
    QQuickItem *item(const QString &expression) const;
    /// A point of an item in the window; `x` and `y` are shares of the item's size.
    QPoint pointOf(const QString &expression, qreal x = 0.5, qreal y = 0.5) const;
    void tap(const QString &expression, qreal x = 0.5, qreal y = 0.5);

private:
    WarningGuard m_guard;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};
