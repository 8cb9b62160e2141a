#include "platform/ui/WebPicture.h"

#include "platform/ui/Stage.h"

#include <QQuickWindow>

namespace {

/// How far a picture is stretched before it is loaded anew.
constexpr qreal toleratedStretch = 1.25;

} // namespace

WebPicture::WebPicture(QQuickItem *parent)
    : ImageItem(parent)
{
    connect(this, &WebPicture::addressChanged, this, [this] {
        m_request.reset();
        clear();
        polish();
    });
}

void WebPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ImageItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void WebPicture::itemChange(ItemChange change, const ItemChangeData &data)
{
    ImageItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    disconnect(m_windowResize);
    if (data.window)
        m_windowResize = connect(data.window, &QWindow::heightChanged, this, &QQuickItem::polish);
}

void WebPicture::updatePolish()
{
    const QSize size = pixelRect().size();
    const QSize tolerated = m_requestedSize * toleratedStretch;
    if (m_address.isEmpty() || size.isEmpty() || (m_request && size.boundedTo(tolerated) == size))
        return;

    m_requestedSize = size;
    m_request = std::make_unique<QObject>();
    const PictureRequest request{m_address, size, qRound(m_radius * size.width() / width())};
    const auto show = [this](const QImage &picture) { setImage(picture); };
    Stage::current().pictures().cache(m_cacheName).load(request, {m_request.get(), show});
}
