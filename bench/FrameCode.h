#pragma once

#include <QString>

/// The frame number that the station paints into the top of each picture, one white or black cell a bit,
/// the lowest bit on the left, so that the probe can tell from a shown picture when it was sent.
namespace FrameCode {

constexpr int bits = 16;
constexpr int cellWidth = 30;
constexpr int height = 24;

/// ffmpeg's filters that paint it.
inline QString filters()
{
    QString chain = QString("drawbox=x=0:y=0:w=%1:h=%2:c=black:t=fill").arg(bits * cellWidth).arg(height);
    for (int bit = 0; bit < bits; ++bit) {
        chain += QString(",drawbox=x=%1:y=0:w=%2:h=%3:c=white:t=fill:enable='mod(floor(n/%4),2)'")
                     .arg(bit * cellWidth)
                     .arg(cellWidth)
                     .arg(height)
                     .arg(1 << bit);
    }
    return chain;
}

/// Reads it back from the brightness of each cell's middle, in a picture of the sent size.
template<typename Brightness>
int read(Brightness brightnessAt)
{
    constexpr int white = 128;
    int number = 0;
    for (int bit = 0; bit < bits; ++bit) {
        if (brightnessAt(bit * cellWidth + cellWidth / 2, height / 2) >= white)
            number |= 1 << bit;
    }
    return number;
}

} // namespace FrameCode
