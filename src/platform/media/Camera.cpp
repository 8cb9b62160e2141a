/*
 * Shares one open capture per camera index among all users and turns its frames into pictures at a
 * limited rate. open() finds or creates the camera and gives the hardware a handler bound to a
 * plain pointer, so the handler does not keep the camera alive. Frames then arrive in takeFrame(),
 * which either drops them or converts and emits them.
 */
#include "platform/media/Camera.h"

#include "platform/device/Device.h"

#include <QVideoFrame>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

AVPixelFormat pixelFormatOf(const QVideoFrame &frame)
{
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return AV_PIX_FMT_YUV420P;
    case QVideoFrameFormat::Format_NV12:
        return AV_PIX_FMT_NV12;
    case QVideoFrameFormat::Format_YUYV:
        return AV_PIX_FMT_YUYV422;
    case QVideoFrameFormat::Format_UYVY:
        return AV_PIX_FMT_UYVY422;
    default:
        return AV_PIX_FMT_NONE;
    }
}

/// The usual formats of cameras are taken as they are, without a copy.
Picture pictureOf(QVideoFrame frame)
{
    const AVPixelFormat format = pixelFormatOf(frame);
    if (format == AV_PIX_FMT_NONE || !frame.map(QVideoFrame::ReadOnly))
        return Picture::fromImage(frame.toImage());

    // The picture points into the planes of the mapped frame, so the mapping has to last as long
    // as this pointer is held; its deleter unmaps the frame together with the last reference.
    const std::shared_ptr<QVideoFrame> mapped(new QVideoFrame(frame), [](QVideoFrame *held) {
        held->unmap();
        delete held;
    });
    auto borrowed = Picture::borrowingFrame(frame.size(), format, mapped);
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        borrowed->data[plane] = frame.bits(plane);
        borrowed->linesize[plane] = frame.bytesPerLine(plane);
    }
    return Picture(std::move(borrowed));
}

} // namespace

Camera::Camera(int index)
    : m_index(index)
{
}

int Camera::count()
{
    return Device::current().captureHardware().cameraCount();
}

std::shared_ptr<Camera> Camera::open(int index, const VideoSettings &settings)
{
    // The hardware cannot be opened twice.
    static std::map<int, std::weak_ptr<Camera>> openCameras;

    // The map holds weak references and so keeps no camera open. An entry whose users have all
    // gone locks to null, and the camera is opened afresh.
    auto camera = openCameras[index].lock();
    if (!camera) {
        camera.reset(new Camera(index));
        camera->m_capture =
            Device::current().captureHardware().openCamera(index, settings.size, settings.framesPerSecond,
                                                           std::bind_front(&Camera::takeFrame, camera.get()));
        if (!camera->m_capture)
            return nullptr;
        openCameras[index] = camera;
    }
    // This also runs for a camera that is already open: the new rate applies from the next frame,
    // while the capture goes on with the size and rate it was opened with.
    camera->m_settings = settings;
    return camera;
}

void Camera::takeFrame(const QVideoFrame &frame)
{
    // Thins out a faster camera, with slack for frames that come a little early.
    const auto interval = std::chrono::microseconds(1s) / m_settings.framesPerSecond;
    const std::chrono::microseconds now = Clock::now();
    if (now < m_nextDueTime - interval / 4)
        return;
    // Steps from the planned time, not from the arrival, so early frames do not raise the rate. At
    // 20 frames per second, with 100 ms due, a frame at 90 ms passes (the slack is 12.5 ms) and
    // the next is due at 150 ms. After a long gap the plan moves up to now, so the missed frames
    // are not made up for in a burst.
    m_nextDueTime = std::max(m_nextDueTime + interval, now);

    if (const Picture picture = pictureOf(frame); !picture.isNull())
        emit pictureReady(picture);
}
