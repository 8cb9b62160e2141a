/*
 * Produces camera frames and microphone samples on a timer instead of from hardware. Opening
 * either builds a step function and gives it to a source, which calls it with the time since
 * opening, so a late step does not shift the ones after it. A source enters its index in a list
 * shared with the object that opened it, and takes it out again when destroyed.
 */
#include "platform/device/media/GeneratedCapture.h"

#include "platform/core/Timer.h"
#include "platform/device/media/Scenery.h"

#include <QVideoFrame>

#include <numbers>

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

/// Delivers on the clock, a number of times a second, and is listed as open while it lives.
class GeneratedSource : public Capture
{
public:
    using Step = std::function<void(Milliseconds elapsed)>;

    // Shared ownership of the list lets a source outlive the object that opened it.
    GeneratedSource(int index, std::shared_ptr<QList<int>> openIndexes, int stepsPerSecond, Step step)
        : m_index(index)
        , m_openIndexes(std::move(openIndexes))
        , m_stepsPerSecond(stepsPerSecond)
        , m_step(std::move(step))
    {
        m_openIndexes->append(index);
        m_timer.startOnce(0ms);
    }

    // Takes out a single entry, so a second source open on the same index stays listed.
    ~GeneratedSource() override { m_openIndexes->removeOne(m_index); }

private:
    void advance()
    {
        // Counting from the start keeps the rate exact, though no step lasts a whole number of milliseconds.
        const Milliseconds elapsed = Clock::now() - m_start;
        // At 15 steps a second and 70 ms elapsed, one step is past and step 2 is next. It is due
        // at 133.3 ms, which rounds up to 134, so the timer waits 64 ms. Rounded down, it would
        // fire at 133 ms, still count as step 1 and run an extra step.
        const qint64 nextStep = elapsed * m_stepsPerSecond / 1s + 1;
        m_timer.startOnce((nextStep * 1000ms - 1ms) / m_stepsPerSecond + 1ms - elapsed);
        m_step(elapsed);
    }

    int m_index;
    std::shared_ptr<QList<int>> m_openIndexes;
    int m_stepsPerSecond;
    Step m_step;
    Milliseconds m_start = Clock::now();
    Timer m_timer{[this] { advance(); }};
};

/// Sways over a painted scene like a phone held in the hand. A frame costs no more than a copy.
class SwayingView
{
public:
    SwayingView(Scenery::Subject subject, QSize size)
        : m_size(size)
        , m_room(size / 8)
    {
        // The scene is an eighth larger than the frame, which is the room to sway in: 640x480 gets
        // a scene of 720x540.
        const QImage scene = Scenery::paint(subject, size + m_room);
        const QImage halved = scene.scaled(scene.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Luma and the two colour differences of ITU-R BT.601.
        m_planes = {plane(scene, 66, 129, 25, 16), plane(halved, -38, -74, 112, 128),
                    plane(halved, 112, -94, -18, 128)};
    }

    QVideoFrame frameAt(Milliseconds time) const
    {
        // Maps the sine from -1..1 to 0..room, so with a room of 80 it starts at 40 and peaks at
        // 80 after a quarter period.
        const auto sway = [&](int room, std::chrono::duration<double> period) {
            return int(room * (1 + std::sin(fullTurn * (time / period))) / 2);
        };
        const QPoint corner(sway(m_room.width(), 7s), sway(m_room.height(), 11s));

        QVideoFrame frame(QVideoFrameFormat(m_size, QVideoFrameFormat::Format_YUV420P));
        frame.map(QVideoFrame::WriteOnly);
        for (int index = 0; index < int(m_planes.size()); ++index) {
            // In YUV420P the two colour planes have half the width and height, so size and corner
            // are halved for them.
            const int shift = index == 0 ? 0 : 1;
            for (int y = 0; y < m_size.height() >> shift; ++y) {
                // Copied row by row, because a row of the frame may be padded beyond its visible
                // width.
                std::memcpy(frame.bits(index) + y * frame.bytesPerLine(index),
                            m_planes[index].constScanLine(y + (corner.y() >> shift)) + (corner.x() >> shift),
                            m_size.width() >> shift);
            }
        }
        frame.unmap();
        return frame;
    }

private:
    static QImage plane(const QImage &image, int red, int green, int blue, int offset)
    {
        QImage result(image.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < image.height(); ++y) {
            const auto *const pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            // The weights are in 256ths. White gives a luma of 16 + 220 * 255 / 256 = 235, and for
            // any grey the colour weights cancel out, leaving 128.
            std::transform(pixels, pixels + image.width(), result.scanLine(y), [&](QRgb pixel) {
                return offset + (red * qRed(pixel) + green * qGreen(pixel) + blue * qBlue(pixel)) / 256;
            });
        }
        return result;
    }

    QSize m_size;
    QSize m_room;
    std::array<QImage, 3> m_planes;
};

} // namespace

std::unique_ptr<Capture> GeneratedCapture::openCamera(int index, QSize size, int framesPerSecond,
                                                      FrameHandler handler)
{
    if (index < 0 || index >= m_cameraCount)
        return nullptr;
    // The step function keeps its own copy of the view, but the planes are implicitly shared
    // images, so no pixels are duplicated.
    const SwayingView view(index % 2 ? Scenery::Subject::Person : Scenery::Subject::Landscape, size);
    return std::make_unique<GeneratedSource>(index, m_openCameras, framesPerSecond,
                                             [=](Milliseconds elapsed) { handler(view.frameAt(elapsed)); });
}

std::unique_ptr<Capture> GeneratedCapture::openMicrophone(int index, int sampleRate, SampleHandler handler)
{
    constexpr int deliveriesPerSecond = 15;
    if (index != 0)
        return nullptr;

    // The tone has a whole number of cycles in a second, so this table can be repeated without a
    // click at the seam.
    QList<qint16> oneSecond(sampleRate);
    for (int sample = 0; sample < sampleRate; ++sample)
        oneSecond[sample] = qint16(toneAmplitude * std::sin(fullTurn * toneHertz * sample / sampleRate));

    const auto deliver = [=, next = qint64(0)](Milliseconds elapsed) mutable {
        // At 8000 samples a second, 70 ms gives an end of 560; a step at 134 ms then delivers
        // samples 560 to 1071.
        const qint64 end = elapsed * sampleRate / 1s;
        // Like a real microphone, it loses what is not fetched in time.
        next = std::max(next, end - sampleRate);
        QList<qint16> samples(end - next);
        for (qint16 &sample : samples)
            sample = oneSecond.at(next++ % sampleRate);
        handler(std::move(samples));
    };
    return std::make_unique<GeneratedSource>(index, m_openMicrophones, deliveriesPerSecond, deliver);
}
