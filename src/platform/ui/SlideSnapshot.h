#pragma once

#include "platform/ui/ImageItem.h"
#include "platform/ui/TabNavigator.h"

/// The last look of a page that slides out, so that the page itself need not outlive its turn.
class SlideSnapshot : public ImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabNavigator *navigator READ navigator WRITE setNavigator REQUIRED)
    /// The way of the slide, as a step of length 1.
    Q_PROPERTY(QPointF direction READ direction NOTIFY taken)

public:
    using ImageItem::ImageItem;

    TabNavigator *navigator() const { return m_navigator; }
    void setNavigator(TabNavigator *navigator);
    QPointF direction() const { return m_direction; }

signals:
    void taken();

private:
    void take(Slide slide);

    TabNavigator *m_navigator = nullptr;
    QPointF m_direction;
};
