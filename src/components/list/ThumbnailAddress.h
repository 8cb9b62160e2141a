#pragma once

#include <QSize>
#include <QString>

/// The address at which the service gives a picture in that size; none for a record without a picture.
inline QString thumbnailAddress(const QString &picture, QSize size)
{
    if (picture.isEmpty())
        return {};
    return picture + QString("?param[width]=%1&param[height]=%2").arg(size.width()).arg(size.height());
}
