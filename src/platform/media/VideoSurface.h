#pragma once

#include "platform/media/Video.h"

#include <QQuickItem>

/// Draws a `Video`, from which it also takes its place, size, visibility and stacking order.
class VideoSurface : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Video *video READ video WRITE setVideo NOTIFY videoChanged)

public:
    explicit VideoSurface(QQuickItem *parent = nullptr);

    Video *video() const { return m_video; }
    void setVideo(Video *video);

signals:
    void videoChanged();

private:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

    void followVideo();
    void followWindow(QQuickWindow *window);
    void redraw();
    QSize sizeInPixels() const;

    QPointer<Video> m_video;
    PictureConverter m_converter;
    QSize m_drawnSize;
    QMetaObject::Connection m_frameWatch;
};
