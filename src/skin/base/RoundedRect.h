#pragma once

#include "skin/base/RasterItem.h"

class QPainterPath;

/// A rectangle with smooth corners and an even border. On a scaled stage the software renderer gives a
/// plain `Rectangle` neither.
class RoundedRect : public RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY styleChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY styleChanged)
    /// When set, the colours that fill and border have reached at the bottom edge.
    Q_PROPERTY(QColor endColor MEMBER m_endColor NOTIFY styleChanged)
    Q_PROPERTY(QColor borderEndColor MEMBER m_borderEndColor NOTIFY styleChanged)
    /// The border lies inside the rectangle, over the fill.
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY styleChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY styleChanged)
    /// The `Corner`s that are rounded.
    Q_PROPERTY(int corners MEMBER m_corners NOTIFY styleChanged)

public:
    enum Corner {
        NoCorners = 0,
        TopLeftCorner = 1,
        TopRightCorner = 2,
        BottomLeftCorner = 4,
        BottomRightCorner = 8,
        TopCorners = TopLeftCorner | TopRightCorner,
        BottomCorners = BottomLeftCorner | BottomRightCorner,
        LeftCorners = TopLeftCorner | BottomLeftCorner,
        RightCorners = TopRightCorner | BottomRightCorner,
        AllCorners = TopCorners | BottomCorners,
    };
    Q_ENUM(Corner)

    explicit RoundedRect(QQuickItem *parent = nullptr);

signals:
    void styleChanged();

protected:
    QImage draw(QSize pixels, qreal scale) const override;
    QRect snap(const QRectF &exact) const override;

private:
    QPainterPath outline(const QRectF &rect, qreal radius) const;

    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    QColor m_endColor;
    QColor m_borderEndColor;
    qreal m_borderWidth = 0;
    qreal m_radius = 0;
    int m_corners = AllCorners;
};
