/*
 * Paints one of two still scenes into an image of the requested size. Both are laid out on a
 * canvas of 400 by 300 units, which the painter stretches to fit, and consist mostly of filled
 * ovals and rounded boxes. Later shapes cover earlier ones, so the order of the calls is the depth
 * of the picture. The helpers set just a brush and rely on the pen being switched off beforehand.
 */
#include "platform/device/media/Scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRect canvas(0, 0, 400, 300);

void fillBackground(QPainter &painter, QColor top, QColor bottom)
{
    QLinearGradient gradient(canvas.topLeft(), canvas.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    painter.fillRect(canvas, gradient);
}

void oval(QPainter &painter, QColor colour, QPointF centre, double width, double height)
{
    painter.setBrush(colour);
    painter.drawEllipse(centre, width / 2, height / 2);
}

void box(QPainter &painter, QColor colour, const QRectF &area, double radius)
{
    painter.setBrush(colour);
    painter.drawRoundedRect(area, radius, radius);
}

void paintLandscape(QPainter &painter)
{
    fillBackground(painter, 0x3f9be8, 0xe2f4ff);
    // The translucent disc goes first, leaving a glow 15 units wide around the solid one.
    oval(painter, QColor(255, 246, 200, 90), {305, 80}, 84, 84);
    oval(painter, 0xffe9a0, {305, 80}, 54, 54);
    for (const QPointF cloud : {QPointF(95, 80), QPointF(215, 120)}) {
        box(painter, Qt::white, {cloud - QPointF(40, 0), QSizeF(84, 20)}, 10);
        oval(painter, Qt::white, cloud + QPointF(-12, 2), 30, 30);
        oval(painter, Qt::white, cloud + QPointF(12, -2), 38, 38);
    }
    // Painted from back to front. The ovals reach below the canvas, so just their tops show as
    // hills.
    oval(painter, 0x8fbfd0, {70, 250}, 340, 190);
    oval(painter, 0x79b7b4, {340, 260}, 380, 190);
    oval(painter, 0x6cbf84, {110, 320}, 460, 230);
    oval(painter, 0x4aa56c, {350, 345}, 440, 230);
    for (const QPointF tree : {QPointF(85, 222), QPointF(125, 230), QPointF(310, 245)}) {
        // The point is the foot of the trunk; the crown overlaps the trunk's top by 7 units.
        box(painter, 0x7a5a44, {tree - QPointF(2.5, 20), QSizeF(5, 20)}, 2);
        oval(painter, 0x2f8558, tree - QPointF(0, 32), 28, 38);
    }
}

void paintPerson(QPainter &painter)
{
    const QColor hair(0x4a2f2a);
    const QColor skin(0xffd9bf);

    fillBackground(painter, 0xffd8c4, 0xf59aa8);
    box(painter, Qt::white, {42, 60, 66, 84}, 4);
    box(painter, 0xa9d8e6, {48, 66, 54, 72}, 2);
    oval(painter, 0xfff0b0, {84, 88}, 20, 20);
    // Subtracting the square makes the string sag: the outer lights hang at y = 30, the middle one
    // at 46.
    for (int light = 0; light < 9; ++light)
        oval(painter, QColor(255, 250, 215, 200), {light * 50.0, 46 - std::pow(light - 4, 2)}, 11, 11);
    // The upright leaf comes last to lie in front, and the pot then hides the lower ends.
    for (const int lean : {-14, 14, 0})
        oval(painter, lean ? 0x5fae82 : 0x4a9a6e, {335.0 + lean, 196.0 + std::abs(lean)}, 20, 64);
    box(painter, 0xfff4ea, {314, 226, 42, 80}, 8);

    box(painter, hair, {140, 72, 120, 150}, 56);
    box(painter, 0x6b5fd0, {122, 216, 156, 150}, 52);
    box(painter, skin.darker(106), {186, 180, 28, 52}, 14);
    oval(painter, skin, {200, 146}, 92, 104);
    oval(painter, hair, {182, 102}, 66, 44);
    oval(painter, hair, {226, 106}, 46, 40);
    for (const int side : {-1, 1}) {
        oval(painter, hair, {200.0 + side * 18, 148}, 8, 11);
        oval(painter, QColor(255, 120, 130, 90), {200.0 + side * 29, 165}, 17, 11);
    }
    QPainterPath smile({189, 171});
    smile.quadTo(200, 182, 211, 171);
    painter.strokePath(smile, QPen(QColor(0xc4525e), 3, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

QImage Scenery::paint(Subject subject, QSize size)
{
    // A new image has undefined pixels; the background of either scene fills the whole canvas.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 720x540 image gets 1.8 pixels per unit both ways; one of another shape stretches the
    // scene.
    painter.setWindow(canvas);
    painter.setPen(Qt::NoPen);
    if (subject == Subject::Landscape)
        paintLandscape(painter);
    else
        paintPerson(painter);
    return image;
}
