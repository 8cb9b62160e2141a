/*
 * Computes one picture or a whole tune from the arguments alone and keeps no state. All movement
 * in the picture follows from the phase through sines, cosines and a remainder, which meet again
 * at 0 and 1.
 */
#include "sandbox/media/Show.h"

#include "sandbox/web/Brush.h"

#include <numbers>

namespace sandbox {
namespace {

constexpr qreal fullTurn = 2 * std::numbers::pi;

void drawScene(Brush &brush, const QImage &scene, const QRectF &area, qreal phase)
{
    constexpr QRgb plainColour = 0x5B4B9A;
    const qreal angle = fullTurn * phase;
    // Enlarges the scene by 2 to 5 percent on each side. At 480 by 360 that is at least 9.6 and
    // 7.2 pixels, more than the sway of 6 and 3, so no edge shows.
    const qreal margin = 0.035 + 0.015 * std::sin(angle);
    const QSizeF overhang = area.size() * margin;
    const QPointF sway(6 * std::cos(angle), 3 * std::sin(2 * angle));
    brush.fillRect(area, plainColour);
    brush.drawImage(area.adjusted(-overhang.width(), -overhang.height(), overhang.width(), overhang.height())
                        .translated(sway),
                    scene);
}

void drawHeart(Brush &brush, QColor colour, QPointF centre, qreal radius)
{
    QPainterPath heart({0, 1});
    heart.cubicTo({-1.9, -0.2}, {-0.7, -1.5}, {0, -0.5});
    heart.cubicTo({0.7, -1.5}, {1.9, -0.2}, {0, 1});
    brush.fillPath(QTransform(radius, 0, 0, radius, centre.x(), centre.y()).map(heart), colour);
}

void drawHearts(Brush &brush, const QRectF &area, qreal phase)
{
    constexpr QRgb colours[] = {0xFF4F8B, 0xFFFDF8, 0xFFD45C};
    constexpr int count = 9;
    for (int heart = 0; heart < count; ++heart) {
        // Spaces the hearts evenly in age; each rises once per loop.
        const qreal age = std::fmod(phase + qreal(heart) / count, 1);
        const QPointF centre(area.right() - 34 - heart * 5 % count * 4
                                 + 12 * std::sin(fullTurn * age + heart),
                             area.bottom() + 14 - age * area.height() * 0.8);
        QColor colour(colours[heart % std::size(colours)]);
        // Fades from age 0.55 to nothing at 1, so the jump back to the bottom is not seen.
        colour.setAlphaF(float(std::min(0.9, 2 * (1 - age))));
        drawHeart(brush, colour, centre, 9 + heart % 4 * 2);
    }
}

} // namespace

QImage drawShow(const QImage &scene, QSize size, qreal phase)
{
    QImage picture(size, QImage::Format_RGB32);
    Brush brush(&picture);
    brush.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Covers the whole picture, whose pixels start out undefined, so it must come first.
    drawScene(brush, scene, picture.rect(), phase);
    drawHearts(brush, picture.rect(), phase);
    return picture;
}

QList<qint16> playTune(int sampleRate, Milliseconds length)
{
    constexpr int semitonesAboveA[] = {3, 7, 10, 15, 12, 10, 7, 5};
    constexpr qreal pitchOfA = 440;
    constexpr qreal peak = 4000;
    // At 32000 samples a second, 4 s give 16000 samples or half a second per note.
    const qsizetype noteLength = sampleRate * length / 1s / std::ssize(semitonesAboveA);

    QList<qint16> samples;
    for (const int semitones : semitonesAboveA) {
        const qreal step = fullTurn * pitchOfA * std::exp2(semitones / 12.0) / sampleRate;
        for (qsizetype index = 0; index < noteLength; ++index) {
            const qreal age = qreal(index) / noteLength;
            // Rises over the first fiftieth of the note and falls to almost nothing at its end,
            // which avoids clicks between notes and at the seam.
            const qreal loudness = std::min(1.0, 50 * age) * (1 - age) * (1 - age);
            samples.append(qint16(peak * loudness * std::sin(step * index)));
        }
    }
    return samples;
}

} // namespace sandbox
