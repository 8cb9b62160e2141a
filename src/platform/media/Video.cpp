/*
 * Relays pictures from one source at a time, a stream or a camera, and announces each to whoever
 * draws it.
 */
#include "platform/media/Video.h"

#include "platform/media/Camera.h"
#include "platform/media/PlaybackStream.h"

void Video::attachStream(PlaybackStream *stream)
{
    // Drops an earlier stream's connection too, as both kinds share `m_source`.
    attachCamera(nullptr);
    if (stream)
        m_source = connect(stream, &PlaybackStream::pictureReady, this, &Video::show);
}

void Video::attachCamera(std::shared_ptr<Camera> camera)
{
    disconnect(m_source);
    m_camera = std::move(camera);
    if (m_camera)
        m_source = connect(m_camera.get(), &Camera::pictureReady, this, &Video::show);
}

void Video::clear()
{
    show({});
}

void Video::show(const Picture &picture)
{
    const bool hadPicture = hasPicture();
    m_picture = picture;
    // A null picture, as from `clear()`, is announced but not counted.
    if (hasPicture())
        ++m_pictureCount;
    emit pictureChanged();
    if (hasPicture() != hadPicture)
        emit hasPictureChanged();
}
