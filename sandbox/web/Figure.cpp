/*
 * Draws a person in layers from back to front, with looks that follow from the account's index and
 * gender, so the same account looks the same each time. Different remainders of the index choose
 * skin, hair, hairdo, eyes, glasses and mouth, which lets the features vary separately.
 */
#include "sandbox/web/Figure.h"

namespace sandbox {

namespace {

// The colours have no alpha byte; QColor ignores it when made from a QRgb, and they come out
// opaque.
constexpr QRgb skins[] = {0xFFDFC8, 0xF9D2B4, 0xFFE6D5, 0xF0C3A0};
constexpr QRgb hairs[] = {0x2B2233, 0x5A3825, 0x8A5232, 0x232B45, 0xC98A4B, 0x47283A, 0x3A2A22};
constexpr QRgb ink = 0x33262E;

enum class Hairdo { Long, Bob, Buns, Short, Curls };

Hairdo hairdoOf(const Account &account)
{
    using enum Hairdo;
    // Index 4 gives 4 % 3 = 1, which is Bob for "F" and Short otherwise. Short stands twice, so it
    // comes up for two remainders of three.
    return account.gender == "F" ? std::array{Long, Bob, Buns}[account.idx % 3]
                                 : std::array{Short, Short, Curls}[account.idx % 3];
}

void drawBackHair(Brush &brush, Hairdo hairdo, QColor hair)
{
    brush.oval(hair, {0, -14}, 58, 56);
    switch (hairdo) {
    case Hairdo::Long:
        return brush.box(hair, {-66, -66, 132, 180}, 58);
    case Hairdo::Bob:
        return brush.box(hair, {-67, -70, 134, 128}, 52);
    case Hairdo::Buns:
        brush.disc(hair, {-48, -58}, 23);
        return brush.disc(hair, {48, -58}, 23);
    case Hairdo::Curls:
        for (const QPointF curl : {QPointF(-46, -38), {-26, -58}, {2, -64}, {28, -57}, {47, -37}})
            brush.disc(hair, curl, 19);
        return;
    case Hairdo::Short:
        return brush.oval(hair, {10, -52}, 44, 24);
    }
}

void drawFringe(Brush &brush, QColor hair, qreal parting)
{
    // The outer curve rises to y -60, above the head's top at -51, and the two inner curves meet
    // at the parting, leaving the forehead free on both sides of it.
    QPainterPath fringe({-54, 0});
    fringe.cubicTo({-62, -80}, {62, -80}, {54, 0});
    fringe.quadTo({parting + 22, -14}, {parting, -36});
    fringe.quadTo({parting - 22, -14}, {-54, 0});
    brush.fillPath(fringe, hair);
}

void drawFace(Brush &brush, int look)
{
    for (const qreal side : {-1, 1}) {
        const QPointF eye(20 * side, 6);
        brush.oval({255, 110, 130, 70}, {32 * side, 24}, 10, 6);
        // Look 12 has closed eyes (12 % 4 = 0), glasses (12 % 5 = 2) and an open mouth (12 % 2 =
        // 0).
        if (look % 4 == 0) {
            brush.curve(ink, 3.5, eye + QPointF(-7, 2), eye + QPointF(0, -8), eye + QPointF(7, 2));
        } else {
            brush.oval(ink, eye, 5, 6.5);
            brush.disc(Qt::white, eye + QPointF(1.5, -2.5), 1.8);
        }
        if (look % 5 == 2) {
            brush.setPen(QPen(QColor(ink), 2.5));
            brush.drawEllipse(eye, 15, 14);
            // From the inner rim of each lens, 20 - 15 = 5 from the middle, to the bridge of the
            // nose.
            brush.drawLine(QPointF(5 * side, 4), QPointF(0, 3));
        }
    }
    if (look % 2 == 0)
        brush.bowl(0xC2414F, {0, 27}, 11, 12);
    else
        brush.curve(0xB5474F, 3.5, {-10, 29}, {0, 39}, {10, 29});
}

void drawHeadphones(Brush &brush)
{
    brush.setPen(QPen(QColor(0xF4F4FA), 9));
    // drawArc() counts in sixteenths of a degree, so this is the upper half of the ellipse.
    brush.drawArc(QRectF(-62, -72, 124, 140), 0, 180 * 16);
    brush.box(0xF4F4FA, {-72, -16, 23, 46}, 11);
    brush.box(0xF4F4FA, {49, -16, 23, 46}, 11);
}

} // namespace

void drawFigure(Brush &brush, const Account &account, QColor shirt, bool wearsHeadphones)
{
    const QColor skin = skins[account.idx % std::size(skins)];
    const QColor hair = hairs[account.idx % std::size(hairs)];

    // The order matters: the back hair must lie under the shirt and head, the ears under the
    // head's edge, and the fringe over the forehead. Index 9 takes skin 9 % 4 = 1 and hair 9 % 7 =
    // 2.
    drawBackHair(brush, hairdoOf(account), hair);
    brush.box(shirt, {-86, 68, 172, 220}, 58);
    brush.bowl(shirt.darker(115), {0, 68}, 28, 27);
    brush.box(skin.darker(108), {-17, 36, 34, 51}, 17);
    brush.disc(skin, {-51, 10}, 9);
    brush.disc(skin, {51, 10}, 9);
    brush.oval(skin, {0, 2}, 51, 53);
    drawFringe(brush, hair, account.idx % 2 == 0 ? 16 : -18);
    drawFace(brush, account.idx);
    if (wearsHeadphones)
        drawHeadphones(brush);
}

} // namespace sandbox
