#include "platform/media/VideoSurface.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace {

/// For the software renderer, which draws an image node through the scale of the items around it pixel by
/// pixel, even where that scale leaves the picture as it is. This node copies the picture to its place on the
/// screen line by line, as it was converted to the size that it has there.
class PaintedPicture final : public QSGRenderNode
{
public:
    explicit PaintedPicture(QQuickWindow *window)
        : m_window(window)
    {
    }

    /// Takes the only reference to the image, which the ratio would otherwise copy.
    void setPicture(QImage image, const QRectF &rect, bool isMirrored)
    {
        m_image = isMirrored ? image.mirrored(true, false) : std::move(image);
        m_image.setDevicePixelRatio(m_window->effectiveDevicePixelRatio());
        m_rect = rect;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState *state) override
    {
        auto *const painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setOpacity(inheritedOpacity());
        const QTransform transform = matrix()->toTransform();
        // A turned or flipped picture takes the general way.
        if (transform.type() > QTransform::TxScale || transform.m11() < 0 || transform.m22() < 0) {
            painter->setTransform(transform);
            painter->drawImage(m_rect, m_image);
            return;
        }
        const qreal ratio = m_image.devicePixelRatio();
        const QPoint corner = (transform.map(m_rect.topLeft()) * ratio).toPoint();
        painter->setTransform({});
        painter->drawImage(QPointF(corner) / ratio, m_image);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow *m_window;
    QImage m_image;
    QRectF m_rect;
};

} // namespace

VideoSurface::VideoSurface(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::windowChanged, this, &VideoSurface::followWindow);
    followWindow(window());
}

void VideoSurface::setVideo(Video *video)
{
    if (video == m_video)
        return;
    if (m_video)
        m_video->disconnect(this);
    m_video = video;
    if (video) {
        connect(video, &Video::pictureChanged, this, &VideoSurface::redraw);
        connect(video, &Video::appearanceChanged, this, &VideoSurface::followVideo);
        connect(video, &QObject::destroyed, this, &VideoSurface::followVideo);
    }
    followVideo();
    emit videoChanged();
}

/// The one conversion of a picture goes straight to its size on the screen, so drawing it is a plain copy.
QSGNode *VideoSurface::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    m_drawnSize = sizeInPixels();
    QImage image = m_video && isVisible() ? m_converter.toImage(m_video->picture(), m_drawnSize) : QImage();
    if (image.isNull()) {
        delete oldNode;
        return nullptr;
    }

    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *const node = oldNode ? static_cast<PaintedPicture *>(oldNode) : new PaintedPicture(window());
        node->setPicture(std::move(image), boundingRect(), m_video->isMirrored());
        return node;
    }
    auto *const node = oldNode ? static_cast<QSGImageNode *>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureIsOpaque));
    node->setFiltering(QSGTexture::Nearest);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    node->setTextureCoordinatesTransform(m_video->isMirrored() ? QSGImageNode::MirrorHorizontally
                                                               : QSGImageNode::NoTransform);
    return node;
}

void VideoSurface::followVideo()
{
    if (m_video) {
        setPosition(m_video->geometry().topLeft());
        setSize(m_video->geometry().size());
        setZ(m_video->z());
    }
    setVisible(m_video && m_video->isVisible());
    redraw();
}

/// An item is not told when one of its ancestors is scaled, but that never happens without a new frame.
void VideoSurface::followWindow(QQuickWindow *window)
{
    disconnect(m_frameWatch);
    if (!window)
        return;
    m_frameWatch = connect(window, &QQuickWindow::afterAnimating, this, [this] {
        if (sizeInPixels() != m_drawnSize)
            redraw();
    });
}

void VideoSurface::redraw()
{
    if (isVisible())
        update();
}

QSize VideoSurface::sizeInPixels() const
{
    const auto lengthTo = [this](QPointF corner) {
        return QLineF(mapToScene({}), mapToScene(corner)).length();
    };
    const QSizeF size(lengthTo({width(), 0}), lengthTo({0, height()}));
    return (size * window()->effectiveDevicePixelRatio()).toSize();
}
