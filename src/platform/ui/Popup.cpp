#include "platform/ui/Popup.h"

Popup::Popup(Limits limits)
    : m_limits(limits)
{
}

void Popup::close(bool commit, const Value &data)
{
    if (std::exchange(m_isOpen, false))
        emit closed({commit, data});
}

QRectF Popup::geometry() const
{
    const qreal height = m_height.value_or(std::max(m_contentHeight, m_limits.minimumHeight));
    return {(m_screen.width() - m_width) / 2, (m_screen.height() - height) / 2, m_width, height};
}

void Popup::place(QSizeF screen, qreal width, std::optional<qreal> height)
{
    m_screen = screen;
    m_width = width;
    m_height = height;
    emit geometryChanged();
}
