#include "platform/ui/SlideSnapshot.h"

#include <QQuickWindow>

void SlideSnapshot::setNavigator(TabNavigator *navigator)
{
    m_navigator = navigator;
    connect(navigator, &TabNavigator::aboutToSlide, this, &SlideSnapshot::take);
}

void SlideSnapshot::take(Slide slide)
{
    if (hasImage() || !window()->isExposed())
        return;
    m_direction =
        QPointF((slide == rightSlide) - (slide == leftSlide), (slide == downSlide) - (slide == upSlide));
    setImage(window()->grabWindow().copy(pixelRect()));
    emit taken();
}
