#include "platform/media/VideoSurface.h"

#include <QQuickWindow>
#include <QSGImageNode>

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
    const QImage image =
        m_video && isVisible() ? m_converter.toImage(m_video->picture(), m_drawnSize) : QImage();
    if (image.isNull()) {
        delete oldNode;
        return nullptr;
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
