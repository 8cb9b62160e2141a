/*
 * Draws an item into an image sized for the pixels it covers and shows that image as one texture.
 * Before each frame fitToPixels works out the item's place in the window, calls draw when the size
 * or the look has changed, and leaves the image, its rectangle and a flag for updatePaintNode to
 * turn into a node. A move that keeps the pixel size reuses the image and shifts only its
 * rectangle.
 */
#include "skin/base/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <span>

namespace {

/// Settles an edge that lies halfway between two pixels, which rounding errors would flip to and fro.
constexpr QPointF tieBreaker(0.001, 0.001);

void multiply(QImage &image, const QColor &tint)
{
    // Rows of 32-bit pixels have no padding, so one span covers the image. Alpha stays as it is
    // and the tint's own is ignored; red 200 under a tint of 128 gives 25600 / 255 = 100.
    for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(image.bits()), image.width() * image.height())) {
        pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                      qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
    }
}

} // namespace

RasterItem::RasterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, [this] {
        m_imageIsStale = true;
        update();
    });
}

QRect RasterItem::snap(const QRectF &exact) const
{
    QRectF whole(QPointF(), exact.size().toSize().expandedTo({1, 1}));
    whole.moveCenter(exact.center());
    return {whole.topLeft().toPoint(), whole.size().toSize()};
}

QImage RasterItem::transparentImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    // No signal tells an item that an ancestor has moved or been scaled, so it looks before each frame.
    if (change == ItemSceneChange) {
        disconnect(m_eachFrame);
        if (data.window)
            m_eachFrame = connect(data.window, &QQuickWindow::afterAnimating, this, &RasterItem::fitToPixels);
    }
    QQuickItem::itemChange(change, data);
}

void RasterItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void RasterItem::fitToPixels()
{
    // The stale flag survives this return, so the drawing is made once the item shows.
    if (!isVisible() || size().isEmpty())
        return;

    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QTransform toPixels = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    if (!toPixels.isInvertible())
        return;

    // The length of a mapped unit along x, which a rotation leaves alone: scaled by 1.5 and turned
    // by 90 degrees, hypot(0, 1.5) is still 1.5.
    const qreal scale = std::hypot(toPixels.m11(), toPixels.m12());
    m_isUpright = !toPixels.isRotating();
    const QRect pixels = snap(m_isUpright ? toPixels.mapRect(boundingRect()).translated(tieBreaker)
                                          : QRectF({}, size() * scale));
    // Mapped back from whole pixels, so that texels and pixels coincide; a turned item has no such
    // grid and keeps its own bounds.
    const QRectF imageRect = m_isUpright ? toPixels.inverted().mapRect(QRectF(pixels)) : boundingRect();

    if (std::exchange(m_imageIsStale, false) || pixels.size() != m_pixelSize) {
        m_pixelSize = pixels.size();
        m_image = draw(m_pixelSize, scale);
        if (m_tint != Qt::white)
            multiply(m_image, m_tint);
        m_textureIsStale = true;
        update();
    }
    if (std::exchange(m_imageRect, imageRect) != imageRect)
        update();
}

QSGNode *RasterItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Frees the old node on every path that does not hand it back.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode *>(oldNode));
    if (m_image.isNull() || size().isEmpty())
        return nullptr;

    if (std::exchange(m_textureIsStale, false) || !node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(m_image.rect());
    }
    node->setFiltering(m_isUpright ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(m_imageRect);
    return node.release();
}
