/*
 * Creates the QML layout that belongs to the subject's class and keeps it at the size of the host.
 * A change of subject, or the completion of the host, leads to `load`, which replaces the layout
 * as a whole.
 */
#include "platform/ui/LayoutHost.h"

#include <QQmlComponent>
#include <QQmlEngine>

void LayoutHost::setSubject(Presentable *subject)
{
    if (m_subject == subject)
        return;
    m_subject = subject;
    // Before completion the folder and the property name may not be set yet, so
    // `componentComplete` does the first load.
    if (isComponentComplete())
        load();
    emit subjectChanged();
}

void LayoutHost::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void LayoutHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_layout)
        m_layout->setSize(newGeometry.size());
}

void LayoutHost::load()
{
    m_layout.reset();
    if (!m_subject)
        return;

    // The component stays with the engine, which then compiles each layout only once.
    const QString address = m_folder + m_subject->metaObject()->className() + "Layout.qml";
    // A subject of class `Foo` with the folder `qrc:/ui/` gives `qrc:/ui/FooLayout.qml`, so the
    // folder needs its final slash. The address also serves as the object name by which the
    // component is found again.
    QQmlEngine *engine = qmlEngine(this);
    auto *component = engine->findChild<QQmlComponent *>(address, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, QUrl(address), engine);
        component->setObjectName(address);
    }

    m_layout.reset(qobject_cast<QQuickItem *>(component->createWithInitialProperties({
        {m_subjectProperty, QVariant::fromValue(m_subject.data())},
        {"parent", QVariant::fromValue(this)},
        {"width", width()},
        {"height", height()},
    })));
    if (!m_layout) {
        qWarning().noquote() << component->errorString();
        return;
    }

    const auto followLayout = [this] { setImplicitHeight(m_layout->implicitHeight()); };
    connect(m_layout.get(), &QQuickItem::implicitHeightChanged, this, followLayout);
    // With the layout as context, the connection ends with it, so a former subject cannot take
    // away the layout of a later one.
    connect(m_subject, &Presentable::dropping, m_layout.get(), [this] { m_layout.reset(); });
    followLayout();
}
