#pragma once

#include "platform/media/codec/Picture.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class Camera;
class PlaybackStream;

/// A place on the screen that shows a stream or a camera. It needs no window: a `VideoSurface` draws it.
class Video : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player owns it.")
    Q_PROPERTY(QRectF geometry READ geometry NOTIFY appearanceChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY appearanceChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)

public:
    using QObject::QObject;

    /// Each replaces whatever was attached, and null just detaches. The last picture stays until `clear()`.
    void attachStream(PlaybackStream *stream);
    void attachCamera(std::shared_ptr<Camera> camera);
    void clear();

    const Picture &picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    /// How many pictures it has shown.
    int pictureCount() const { return m_pictureCount; }

    /// In the coordinates of the surface's parent. The picture is stretched to fill it.
    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF &geometry) { change(m_geometry, geometry); }
    /// Left and right change places within the same geometry.
    bool isMirrored() const { return m_isMirrored; }
    void setMirrored(bool isMirrored) { change(m_isMirrored, isMirrored); }
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool isVisible) { change(m_isVisible, isVisible); }
    /// A higher one lies on top of a lower one.
    int z() const { return m_z; }
    void setZ(int z) { change(m_z, z); }

signals:
    void pictureChanged();
    void hasPictureChanged();
    void appearanceChanged();

private:
    template<typename Type>
    void change(Type &member, const Type &value)
    {
        if (std::exchange(member, value) != value)
            emit appearanceChanged();
    }

    void show(const Picture &picture);

    QMetaObject::Connection m_source;
    std::shared_ptr<Camera> m_camera;
    Picture m_picture;
    int m_pictureCount = 0;
    QRectF m_geometry;
    bool m_isMirrored = false;
    bool m_isVisible = true;
    int m_z = 0;
};
