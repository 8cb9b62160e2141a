/*
 * Draws a `QImage` through one scene graph node. `setImage` only stores the picture and marks the
 * texture as stale; `updatePaintNode` later builds the texture, or just fits the node to the item
 * when the picture is unchanged.
 */
#include "platform/ui/ImageItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

ImageItem::ImageItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call `updatePaintNode`.
    setFlag(ItemHasContents);
}

void ImageItem::setImage(const QImage &image)
{
    m_image = image;
    m_isUploaded = false;
    update();
    emit imageChanged();
}

// The item must be in a window. At a ratio of 1.5, 100x40 at (10, 20) becomes 150x60 at (15, 30).
QRect ImageItem::pixelRect() const
{
    const QRectF rect = mapRectToScene(boundingRect());
    const qreal ratio = window()->effectiveDevicePixelRatio();
    return {(rect.topLeft() * ratio).toPoint(), (rect.size() * ratio).toSize()};
}

void ImageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *ImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Holding the old node here deletes it when the image is gone.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode *>(oldNode));
    if (!hasImage())
        return nullptr;
    // The node can also be missing after an upload, when the scene graph was torn down.
    if (!std::exchange(m_isUploaded, true) || !node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setOwnsTexture(true);
        node->setSourceRect(m_image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node.release();
}
