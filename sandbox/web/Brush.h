/*
 * Adds filled and stroked shapes to QPainter, each built as a path and drawn in the colour passed
 * in. Since fillPath() and strokePath() take their colours directly, these helpers leave the
 * painter's own pen and brush as they were.
 */
#pragma once

#include <QPainter>
#include <QPainterPath>

namespace sandbox {

/// A painter of plain shapes, each in one colour.
class Brush : public QPainter
{
public:
    using QPainter::QPainter;

    void oval(QColor colour, QPointF centre, qreal radiusX, qreal radiusY)
    {
        QPainterPath path;
        path.addEllipse(centre, radiusX, radiusY);
        fillPath(path, colour);
    }

    void disc(QColor colour, QPointF centre, qreal radius) { oval(colour, centre, radius, radius); }

    void box(QColor colour, const QRectF &area, qreal cornerRadius = 0)
    {
        QPainterPath path;
        path.addRoundedRect(area, cornerRadius, cornerRadius);
        fillPath(path, colour);
    }

    void polygon(QColor colour, const QList<QPointF> &corners)
    {
        QPainterPath path;
        path.addPolygon(corners);
        fillPath(path, colour);
    }

    /// The lower half of an oval, hanging from its centre.
    void bowl(QColor colour, QPointF centre, qreal radiusX, qreal depth)
    {
        QPainterPath path(centre);
        // Angles run counterclockwise from three o'clock, so the arc goes from the left end
        // through the bottom to the right. Centre (0, 27), radius 11 and depth 12 give a bowl from
        // x -11 to 11 that reaches down to y 39.
        path.arcTo(centre.x() - radiusX, centre.y() - depth, 2 * radiusX, 2 * depth, 180, 180);
        fillPath(path, colour);
    }

    void curve(QColor colour, qreal width, QPointF from, QPointF control, QPointF to)
    {
        QPainterPath path(from);
        path.quadTo(control, to);
        strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    }

    // With the control point on the start, the curve is a straight line.
    void line(QColor colour, qreal width, QPointF from, QPointF to) { curve(colour, width, from, from, to); }
};

inline QColor veil(int alpha)
{
    return {255, 255, 255, alpha};
}

} // namespace sandbox
