#pragma once

#include <QImage>
#include <QQuickItem>

/// An item that stretches one image over itself.
class ImageItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit ImageItem(QQuickItem *parent = nullptr);

    bool hasImage() const { return !m_image.isNull(); }
    Q_INVOKABLE void clear() { setImage({}); }

signals:
    void imageChanged();

protected:
    void setImage(const QImage &image);
    /// Where the item is in its window, in device pixels.
    QRect pixelRect() const;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

    QImage m_image;
    bool m_isUploaded = false;
};
