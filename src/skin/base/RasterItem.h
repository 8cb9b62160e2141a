#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

/// An item that draws itself for the very pixels that it covers in the window, so that it stays crisp
/// however the stage is scaled, and looks the same under every renderer.
class RasterItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Multiplies the drawing's colours; white leaves them as they are.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)

signals:
    void lookChanged();

protected:
    explicit RasterItem(QQuickItem *parent);

    /// A premultiplied picture of the given size, or none; `scale` is the number of pixels to a unit.
    virtual QImage draw(QSize pixels, qreal scale) const = 0;
    /// The whole pixels that stand for the item's exact place. By default the size ignores the position.
    virtual QRect snap(const QRectF &exact) const;

    static QImage transparentImage(QSize pixels);

    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void fitToPixels();

    QColor m_tint = Qt::white;
    QMetaObject::Connection m_eachFrame;
    QSize m_pixelSize;
    QImage m_image;
    QRectF m_imageRect;
    bool m_isUpright = true;
    bool m_imageIsStale = true;
    bool m_textureIsStale = true;
};
