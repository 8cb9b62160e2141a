#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

/// The viewer's id, which wanders over the picture so that a copy of it can be traced.
class Watermark : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    /// Each coordinate is the share, from 0 to 1, of the way that the label can go.
    Q_PROPERTY(QPointF place MEMBER m_place NOTIFY moved)

public:
    Watermark();

    void followClock(std::chrono::seconds count);

signals:
    void moved();

private:
    QString m_text;
    QPointF m_place{0.5, 0.75};
};
