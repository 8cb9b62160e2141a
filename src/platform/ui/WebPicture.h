#pragma once

#include "platform/ui/ImageItem.h"
#include "platform/ui/PictureLoader.h"

/// A picture from the web, cropped to fill the item and decoded at the size that it has on screen.
/// It is empty until that has come.
class WebPicture : public ImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address MEMBER m_address NOTIFY addressChanged)
    /// Without a name the picture is fetched anew each time.
    Q_PROPERTY(QString cacheName MEMBER m_cacheName)
    Q_PROPERTY(qreal radius MEMBER m_radius)

public:
    explicit WebPicture(QQuickItem *parent = nullptr);

signals:
    void addressChanged();

private:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

    QString m_address;
    QString m_cacheName;
    qreal m_radius = 0;
    QSize m_requestedSize;
    /// Owns the answer to the latest request, so that an earlier address cannot show late.
    std::unique_ptr<QObject> m_request;
    QMetaObject::Connection m_windowResize;
};
