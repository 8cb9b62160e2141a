#include "skin/base/Icon.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

#include <map>

namespace {

constexpr qsizetype cacheBytes = 4 * 1024 * 1024;

/// Each picture is parsed once. Null for a name that is not embedded.
QSvgRenderer *findPicture(const QString &name)
{
    static std::map<QString, QSvgRenderer> pictures;
    const QString path = ":/pictures/" + name;
    if (name.isEmpty() || !QFile::exists(path))
        return nullptr;
    return &pictures.try_emplace(name, path).first->second;
}

} // namespace

Icon::Icon(QQuickItem *parent)
    : RasterItem(parent)
{
    connect(this, &Icon::nameChanged, this, &Icon::lookChanged);
    connect(this, &Icon::colorChanged, this, &Icon::lookChanged);
    connect(this, &Icon::sizeChanged, this, &Icon::updateImplicitSize);
    updateImplicitSize();
}

void Icon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    m_picture = findPicture(name);
    if (!m_picture && !name.isEmpty())
        qmlWarning(this) << "No picture is named " << name;
    updateImplicitSize();
    emit nameChanged();
}

void Icon::updateImplicitSize()
{
    const QSizeF shape = m_picture ? m_picture->viewBoxF().size() : QSizeF(1, 1);
    setImplicitSize(m_size * shape.width() / shape.height(), m_size);
}

QImage Icon::draw(QSize pixels, qreal) const
{
    if (!m_picture)
        return {};

    static QCache<QString, QImage> cache(cacheBytes);
    const QString key =
        QString("%1 %2x%3 %4").arg(m_name).arg(pixels.width()).arg(pixels.height()).arg(m_color.rgba());
    if (const QImage *cached = cache.object(key))
        return *cached;

    QImage image = transparentImage(pixels);
    QRectF bounds({}, m_picture->viewBoxF().size().scaled(pixels, Qt::KeepAspectRatio));
    bounds.moveCenter(QRectF(image.rect()).center());
    QPainter painter(&image);
    m_picture->render(&painter, bounds);
    if (m_color.alpha() > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), m_color);
    }
    painter.end();

    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}
