#pragma once

#include "skin/base/RasterItem.h"

class QSvgRenderer;

/// A vector picture: an icon that `icons.txt` lists, or a file of `pictures/`. It keeps its proportions.
class Icon : public RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Empty for no picture.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// Transparent keeps the picture's own colours.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    /// The height; the width follows from the picture.
    Q_PROPERTY(qreal size MEMBER m_size NOTIFY sizeChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);

signals:
    void nameChanged();
    void colorChanged();
    void sizeChanged();

protected:
    QImage draw(QSize pixels, qreal scale) const override;

private:
    void updateImplicitSize();

    QString m_name;
    QColor m_color = Qt::transparent;
    qreal m_size = 56;
    QSvgRenderer *m_picture = nullptr;
};
