/*
 * Paints a rectangle with chosen corners rounded, filled flat or with a vertical gradient, and
 * lays a ring over it as the border. A style change is passed on as lookChanged, which makes the
 * base class call draw again. outline builds both edges of the border, and snap decides how the
 * shape meets the pixel grid.
 */
#include "skin/base/RoundedRect.h"

#include <QPainter>
#include <QPainterPath>

namespace {

/// Up to this many pixels across, a rectangle is a line.
constexpr qreal thickestLine = 8;

QBrush topToBottom(const QColor &top, const QColor &bottom, int height)
{
    if (!bottom.isValid())
        return top;
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

} // namespace

RoundedRect::RoundedRect(QQuickItem *parent)
    : RasterItem(parent)
{
    connect(this, &RoundedRect::styleChanged, this, &RoundedRect::lookChanged);
}

QRect RoundedRect::snap(const QRectF &exact) const
{
    // A circle stays round and a line keeps its weight wherever they stand; all else meets its neighbours.
    if (width() == height() || std::min(exact.width(), exact.height()) <= thickestLine)
        return RasterItem::snap(exact);
    // QRect's bottom right is the last pixel inside, hence the minus one: edges 0.4 and 10.6 round
    // to 0 and 11 and give pixels 0 to 10, while a neighbour that starts at 10.6 begins at 11.
    return {exact.topLeft().toPoint(), exact.bottomRight().toPoint() - QPoint(1, 1)};
}

QImage RoundedRect::draw(QSize pixels, qreal scale) const
{
    QImage image = transparentImage(pixels);
    const QRectF rect = image.rect();
    const qreal radius = std::min({m_radius * scale, rect.width() / 2, rect.height() / 2});
    QPainterPath shape = outline(rect, radius);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, topToBottom(m_color, m_endColor, pixels.height()));
    if (m_borderWidth > 0) {
        const int border = std::max(1, qRound(m_borderWidth * scale));
        // The second outline turns the path into a ring under the default odd-even fill; a radius
        // of zero or less gives square inner corners.
        shape.addPath(outline(rect.adjusted(border, border, -border, -border), radius - border));
        painter.fillPath(shape, topToBottom(m_borderColor, m_borderEndColor, pixels.height()));
    }
    return image;
}

QPainterPath RoundedRect::outline(const QRectF &rect, qreal radius) const
{
    QPainterPath path;
    path.moveTo(rect.right(), rect.center().y());
    const auto turn = [&](Corner corner, QPointF tip, QPointF inward, int startAngle) {
        if (radius > 0 && (m_corners & corner))
            path.arcTo(QRectF(tip, tip + inward * 2 * radius).normalized(), startAngle, 90);
        else
            path.lineTo(tip);
    };
    turn(TopRightCorner, rect.topRight(), {-1, 1}, 0);
    turn(TopLeftCorner, rect.topLeft(), {1, 1}, 90);
    turn(BottomLeftCorner, rect.bottomLeft(), {1, -1}, 180);
    turn(BottomRightCorner, rect.bottomRight(), {-1, -1}, 270);
    path.closeSubpath();
    return path;
}
