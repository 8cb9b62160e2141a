/*
 * Paints portraits of users and scenes of casters in code, without image files. setStage() maps a
 * fixed stage onto a picture of whatever size and paints the backdrop; the figure and the things
 * of the category are then placed in stage units. Colours, lights, tilt and mirroring derive from
 * the account's index or the number in the code, so the same input gives the same picture again.
 * Both kinds of scene share drawCaster(), while a portrait has a smaller stage and no things.
 */
#include "sandbox/web/Illustration.h"

#include "sandbox/web/Figure.h"

#include <QRandomGenerator>

namespace sandbox {

namespace {

struct Palette {
    QRgb top;
    QRgb bottom;
    QRgb shirt;
};

constexpr Palette palettes[] = {
    {0x36D1C4, 0x4A74E8, 0xFFD166}, {0xFF8FB1, 0x8E54E9, 0xFFF4E6}, {0xFFC857, 0xFF6B57, 0x2E4A7D},
    {0x24246B, 0x8548C9, 0xFF8FAB}, {0xFFB8A1, 0xF5568F, 0x7BDFF2}, {0x9BE28F, 0x1FA99A, 0xFFF1C9},
    {0x8EC5FC, 0xB48CF2, 0xFF6F91}, {0x123A5C, 0x2A9D9F, 0xF4A261}, {0x5B2A86, 0xF0568C, 0xA0E8D8},
    {0x6FD3FF, 0x3D7BF5, 0xFFFFFF}, {0xFF9A62, 0xB8407E, 0xFFE8A3},
};

constexpr QRgb dark = 0x2A2740;
constexpr QRgb light = 0xFFFDF8;
constexpr QRgb pink = 0xFF4F8B;
constexpr QRgb yellow = 0xFFD45C;
constexpr QRgb teal = 0x35C9B0;

// The things of each category stand to the right of the caster, on a stage of 400 × 300.
constexpr QSizeF stageSize(400, 300);

void drawMusic(Brush &brush)
{
    // The bars stand 20 apart from x 252 to 372. They end at y 310, below the stage's edge at 300,
    // so their lower round corners stay out of sight.
    for (int bar = 0; const qreal height : {50, 96, 70, 128, 84, 110, 58})
        brush.box(veil(70), {252.0 + 20 * bar++, 310 - height, 13, height}, 6);
    for (const QPointF note : {QPointF(296, 104), {334, 94}}) {
        brush.oval(light, note, 12, 9);
        brush.line(light, 5, note + QPointF(9.5, -2), note + QPointF(9.5, -50));
    }
    // The beam is drawn after the stems and covers their upper ends.
    brush.line(light, 10, {308, 55}, {341, 46});
    brush.line(dark, 7, {222, 196}, {250, 310});
    brush.line(dark, 20, {212, 180}, {228, 210});
    brush.disc(0xD9DCEA, {207, 171}, 18);
}

void drawMeal(Brush &brush)
{
    brush.box(0xF6E3C8, {0, 262, 400, 40});
    for (const qreal x : {262, 292, 322})
        brush.curve(veil(150), 6, {x, 160}, {x + 20, 134}, {x, 108});
    brush.line(0x7A4A2B, 5, {316, 196}, {380, 136});
    brush.line(0x7A4A2B, 5, {322, 202}, {388, 150});
    brush.oval(yellow, {290, 204}, 62, 28);
    brush.oval(light, {268, 192}, 18, 12);
    brush.disc(0xFF9F1C, {268, 191}, 7);
    brush.oval(0x57B660, {312, 190}, 16, 7);
    // The bowl comes after the food and hides its lower part, and the rim on the next line covers
    // the bowl's straight upper edge.
    brush.bowl(0xD6383F, {290, 206}, 76, 70);
    brush.box(light, {211, 202, 158, 10}, 5);
}

void drawGame(Brush &brush)
{
    brush.box(dark, {240, 48, 144, 104}, 10);
    brush.box(0x86D7FF, {248, 56, 128, 88}, 4);
    brush.polygon(teal, {{248, 144}, {286, 96}, {314, 126}, {338, 106}, {376, 144}});
    brush.disc(yellow, {350, 78}, 11);
    brush.box(light, {226, 200, 140, 52}, 26);
    brush.oval(light, {248, 246}, 23, 30);
    brush.oval(light, {344, 246}, 23, 30);
    brush.line(dark, 8, {245, 228}, {269, 228});
    brush.line(dark, 8, {257, 216}, {257, 240});
    brush.disc(pink, {342, 220}, 7);
    brush.disc(teal, {326, 235}, 7);
}

void drawLesson(Brush &brush)
{
    brush.box(0xE8C48F, {226, 44, 162, 128}, 8);
    brush.box(0x24574B, {234, 52, 146, 112}, 4);
    brush.line(light, 3, {252, 146}, {364, 146});
    brush.line(light, 3, {252, 146}, {252, 68});
    brush.curve(yellow, 4, {262, 134}, {330, 136}, {356, 72});
    for (int book = 0; const QRgb cover : {pink, teal, yellow}) {
        // Every second book is shifted by 12, so the corners are (262, 276), (274, 251) and (262,
        // 226). The step of 25 leaves a gap of 1 between books 24 high.
        const QPointF corner(262 + book % 2 * 12, 276 - book * 25);
        brush.box(cover, {corner, QSizeF(108, 24)}, 5);
        // The pages start 14 in and end flush with the cover, as 14 + 94 = 108.
        brush.box(light, {corner + QPointF(14, 6), QSizeF(94, 12)});
        ++book;
    }
}

void drawSport(Brush &brush)
{
    for (int flag = 0; flag < 5; ++flag) {
        // Each flag hangs 7 lower than the one before: the first starts at (222, 14) and the last
        // at (366, 42).
        const QPointF corner(222 + 36 * flag, 14 + 7 * flag);
        brush.polygon(flag % 2 ? light : pink, {corner, corner + QPointF(32, 6), corner + QPointF(11, 36)});
    }
    // The handles come before the cup, which covers their ends.
    brush.curve(yellow, 8, {268, 140}, {228, 150}, {280, 192});
    brush.curve(yellow, 8, {352, 140}, {392, 150}, {340, 192});
    brush.box(0xF0B93A, {301, 200, 18, 56});
    brush.bowl(yellow, {310, 126}, 48, 92);
    brush.disc(light, {310, 162}, 14);
    brush.box(dark, {272, 252, 76, 60}, 8);
    brush.box(yellow, {288, 268, 44, 12}, 3);
}

void drawTalk(Brush &brush)
{
    brush.box(light, {244, 52, 128, 68}, 30);
    brush.polygon(light, {{266, 110}, {250, 140}, {298, 116}});
    for (const qreal x : {280, 308, 336})
        brush.disc(0x9A94B8, {x, 86}, 8);
    brush.box(dark, {276, 156, 96, 72}, 30);
    brush.polygon(dark, {{326, 224}, {366, 246}, {354, 216}});
    // Two discs and the polygon below them join into a heart.
    brush.disc(pink, {314, 185}, 11.5);
    brush.disc(pink, {334, 185}, 11.5);
    brush.polygon(pink, {{305.5, 193}, {324, 186}, {342.5, 193}, {324, 212}});
}

/// Fills the picture with a lit backdrop, and scales the brush so that the stage covers it.
void setStage(Brush &brush, QSizeF stage, const Palette &palette, uint seed)
{
    const QSizeF picture = brush.window().size();
    // The larger ratio makes the stage cover the picture, and what juts out is cut off. A 640 ×
    // 360 picture of a 400 × 300 stage takes max(1.6, 1.2) = 1.6; the stage becomes 640 × 480 and
    // loses 60 at the top and at the bottom.
    const qreal scale = std::max(picture.width() / stage.width(), picture.height() / stage.height());
    brush.setRenderHint(QPainter::Antialiasing);
    // The last call acts on points first: the stage's centre moves to the origin, is scaled there,
    // and then lands in the middle of the picture.
    brush.translate(picture.width() / 2, picture.height() / 2);
    brush.scale(scale, scale);
    brush.translate(-stage.width() / 2, -stage.height() / 2);

    QLinearGradient wall({0, 0}, {stage.width() / 2, stage.height()});
    wall.setStops({{0, palette.top}, {1, palette.bottom}});
    // The margin of one unit keeps antialiasing from blending the picture's edge with the image's
    // memory, which QImage does not initialise.
    brush.fillRect(QRectF({}, stage).adjusted(-1, -1, 1, 1), wall);

    constexpr int lights = 12;
    // A fixed seed gives the same lights each time. Adding, removing or reordering draws below
    // would change the pictures.
    QRandomGenerator random(seed);
    for (int count = 0; count < lights; ++count) {
        const QPointF centre{random.bounded(stage.width()), random.bounded(stage.height())};
        // The upper bound is excluded, so the radius is 6 to 43 and the alpha 54 down to 17: the
        // larger a light, the fainter.
        const int radius = random.bounded(6, 44);
        brush.disc(veil(60 - radius), centre, radius);
    }
}

QImage drawCaster(const Account &caster, const QString &category, const QString &code, QSize size)
{
    static const QHash<QString, void (*)(Brush &)> things{
        {"music", drawMusic}, {"eat", drawMeal},     {"game", drawGame},
        {"edu", drawLesson},  {"sports", drawSport},
    };
    // The first character is skipped, and a rest that is no number counts as 0. Number 25 takes
    // palette 25 % 11 = 3, a tilt of -4 degrees and no mirroring. An even number flips x to 400 -
    // x in the categories that allow it, which moves the caster from 132 to 268.
    const uint number = code.mid(1).toUInt();
    const Palette &palette = palettes[number % std::size(palettes)];

    QImage picture(size, QImage::Format_RGB32);
    Brush brush(&picture);
    setStage(brush, stageSize, palette, number);
    // Notes and graphs cannot be mirrored.
    if (number % 2 == 0 && category != "music" && category != "edu")
        brush.setTransform(QTransform(-1, 0, 0, 1, stageSize.width(), 0), true);

    // Keeps the figure's position and tilt, and the pen it may set, away from the things drawn
    // after it.
    brush.save();
    brush.translate(132, 138);
    // Gives -4, -2, 0, 2 or 4 degrees. Without the cast the subtraction would be unsigned, and the
    // negative angles would wrap to huge numbers.
    brush.rotate(int(number % 5) * 2 - 4);
    drawFigure(brush, caster, palette.shirt, category == "music" || category == "game");
    brush.restore();
    // Other categories get the speech bubbles of drawTalk(). The things come last and so stand in
    // front of the caster.
    things.value(category, drawTalk)(brush);
    return picture;
}

} // namespace

QImage drawPortrait(const Account &account, QSize size)
{
    const Palette &palette = palettes[account.idx % std::size(palettes)];
    QImage picture(size, QImage::Format_RGB32);
    Brush brush(&picture);
    // On a stage of 220 the figure, about 200 wide, nearly fills the picture. The index serves as
    // both palette choice and seed, so a user keeps one backdrop at every size of the same shape.
    setStage(brush, {220, 220}, palette, account.idx);
    brush.translate(110, 104);
    drawFigure(brush, account, palette.shirt, false);
    return picture;
}

QImage drawScene(World &world, const Channel &channel, QSize size)
{
    return drawCaster(world.account(channel.casterId), channel.category, channel.code, size);
}

QImage drawScene(World &world, const Recording &recording, QSize size)
{
    return drawCaster(world.account(recording.uploaderId), recording.category, recording.code, size);
}

} // namespace sandbox
