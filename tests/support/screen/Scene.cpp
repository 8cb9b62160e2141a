/*
 * Builds an item from QML text, shows it in an active window and lets a test query and tap it
 * through expressions. These run in the context of the root, so they can use its ids. A tap goes
 * from expression to item to window point, and so hits the item at any scale.
 */
#include "support/screen/Scene.h"

#include <QQmlComponent>
#include <QQmlExpression>

Scene::Scene(const QByteArray &source, qreal scale, const QVariantMap &properties)
{
    m_engine.addImportPath("qrc:/qml");
    QQmlComponent component(&m_engine);
    // Nothing breaks the line after the imports, so line numbers in errors match those of the
    // source.
    component.setData("import QtQuick; import Pelora.Skin; import Pelora.Components;" + source,
                      QUrl("qrc:/Scene.qml"));
    // Null both when the source has errors and when its root is no visual item.
    m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!m_root)
        qFatal("%s", qPrintable(component.errorString()));

    // Only places the item in the window; m_root still owns it.
    m_root->setParentItem(m_window.contentItem());
    // Scaling from the default centre would push the item beyond the window's corner.
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_root->setScale(scale);
    m_window.resize((m_root->size() * scale).toSize());
    m_window.show();
    m_window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
}

QVariant Scene::evaluate(const QString &expression) const
{
    QQmlExpression script(qmlContext(root()), root(), expression);
    const QVariant result = script.evaluate();
    // A failed expression gives an invalid value, and its warning fails the test.
    if (script.hasError())
        qWarning() << script.error();
    return result;
}

QQuickItem *Scene::item(const QString &expression) const
{
    return evaluate(expression).value<QQuickItem *>();
}

QPoint Scene::pointOf(const QString &expression, qreal x, qreal y) const
{
    const QQuickItem *target = item(expression);
    // The expression has to yield an item. The mapping includes the scale: the middle of a root
    // 100 wide, at scale 2, is at 100.
    return target->mapToScene({target->width() * x, target->height() * y}).toPoint();
}

void Scene::tap(const QString &expression, qreal x, qreal y)
{
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, pointOf(expression, x, y));
}
