#pragma once

#include "platform/ui/Presentable.h"

#include <QPointer>
#include <QQuickItem>

/// Fills itself with the layout of its subject, and takes that layout's implicit height.
class LayoutHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Presentable *subject READ subject WRITE setSubject NOTIFY subjectChanged)
    /// The folder that holds the layouts, and the name of the property in which they take their subject.
    Q_PROPERTY(QString folder MEMBER m_folder REQUIRED)
    Q_PROPERTY(QString subjectProperty MEMBER m_subjectProperty REQUIRED)

public:
    using QQuickItem::QQuickItem;

    Presentable *subject() const { return m_subject; }
    void setSubject(Presentable *subject);

signals:
    void subjectChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void load();

    QPointer<Presentable> m_subject;
    QString m_folder;
    QString m_subjectProperty;
    std::unique_ptr<QQuickItem> m_layout;
};
