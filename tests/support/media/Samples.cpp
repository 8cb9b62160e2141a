/*
 * Makes media whose content can be checked after a trip through encoders and servers, and reads it
 * back. A picture's number is split into two digits of base 16, drawn as the grey of its left and
 * right halves; the ffmpeg filter draws the same code, and numberOf() undoes both. Sound is
 * checked by the strength of one frequency.
 */
#include "support/media/Samples.h"

#include "platform/media/codec/AudioEncoder.h"
#include "platform/media/codec/VideoEncoder.h"

#include <complex>
#include <numbers>

namespace {

constexpr int sampleRate = 44100;
// Two digits reach 255, and neighbouring shades lie 16 apart, which leaves room for the losses of
// encoding.
constexpr int base = 16;
constexpr QSize size(64, 48);

Picture numberedPicture(int number)
{
    QImage digits(2, 1, QImage::Format_Grayscale8);
    // Number 37 gives the shades 37 / 16 * 16 = 32 and 37 % 16 * 16 = 80.
    digits.bits()[0] = number / base * base;
    digits.bits()[1] = number % base * base;
    return Picture::fromImage(digits.scaled(size));
}

} // namespace

std::vector<MediaPacket> Samples::clip(Milliseconds length)
{
    VideoEncoder video({.size = size,
                        .framesPerSecond = framesPerSecond,
                        .quality = 100,
                        .keyFrameInterval = framesPerSecond});
    AudioEncoder audio(sampleRate);
    // The sound of one picture's length: 44100 / 5 = 8820 samples.
    const QList<qint16> silence(sampleRate / framesPerSecond);
    std::vector<MediaPacket> packets;
    // Picture and sound of the same moment follow each other, so timestamps rise through the list.
    // One second gives the numbers 0 to 4, at 0 to 800 ms.
    for (int number = 0; number < length / frameLength; ++number) {
        std::ranges::move(video.encode(numberedPicture(number), number * frameLength),
                          back_inserter(packets));
        std::ranges::move(audio.encode(silence, number * frameLength), back_inserter(packets));
    }
    return packets;
}

QStringList Samples::ffmpegInputs(Milliseconds length)
{
    const QString seconds = QString::number(std::chrono::duration<double>(length).count());
    // Video luma spans 219 steps where grey has 255, so a digit is worth 16 * 219 / 255 = 13.74
    // above the black level of 16. N counts the pictures from 0, as clip() does.
    const QString pictures = QString("nullsrc=s=64x48:r=%1:d=%2,format=yuv420p,"
                                     "geq=lum='16.5+13.74*if(lt(X,W/2),floor(N/16),mod(N,16))':cb=128:cr=128")
                                 .arg(framesPerSecond)
                                 .arg(seconds);
    return {"-v", "error", "-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i", "sine=440:d=" + seconds};
}

int Samples::numberOf(const Picture &picture)
{
    if (picture.isNull())
        return -1;
    const QImage image = picture.toImage();
    const auto digitAt = [&](int x) {
        // Rounding forgives a shade that is off by less than 8: 77 / 16 = 4.8 still reads as 5.
        return qRound(qGray(image.pixel(x, image.height() / 2)) / double(base));
    };
    // Reads the middle of each half, far from the edge where compression blends the two.
    return digitAt(image.width() / 4) * base + digitAt(image.width() * 3 / 4);
}

double Samples::amplitudeAt(int hertz, const QList<qint16> &samples, int channelCount)
{
    const qsizetype count = samples.size() / channelCount;
    std::complex<double> sum;
    for (qsizetype index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * hertz * double(index) / sampleRate;
        // Turns each sample by the angle of the wanted frequency: that frequency adds up, while
        // others largely cancel out.
        sum += std::polar(1.0, angle) * double(samples[index * channelCount]);
    }
    // A sine of amplitude 1000 gives about 1000 over many periods. No samples give 0 instead of a
    // division by zero.
    return count ? 2 * std::abs(sum) / double(count) : 0;
}

QList<qint16> Samples::fromBytes(const QByteArray &bytes)
{
    const auto *const first = reinterpret_cast<const qint16 *>(bytes.constData());
    return {first, first + bytes.size() / sizeof(qint16)};
}
