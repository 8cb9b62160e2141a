/*
 * Holds pictures as reference-counted frames, and scales and converts them with libswscale. Both
 * conversions go through `convert`, which draws its target from a pool, so the memory of a dropped
 * picture serves a later one. The scaler and the pool stay in the converter between calls and have
 * no lock, so one converter must not be used by two threads at once. A failure on the way comes
 * out as a null picture or image.
 */
#include "platform/media/codec/Picture.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

Ffmpeg::Ptr<AVFrame> emptyFrame(QSize size, int pixelFormat)
{
    Ffmpeg::Ptr<AVFrame> frame(av_frame_alloc());
    frame->width = size.width();
    frame->height = size.height();
    frame->format = pixelFormat;
    return frame;
}

} // namespace

Picture::Picture(Ffmpeg::Ptr<AVFrame> frame)
    : m_frame(std::move(frame))
{
}

Picture Picture::fromImage(const QImage &image)
{
    if (image.isNull())
        return {};
    const auto pixels = std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32));
    auto frame = borrowingFrame(image.size(), AV_PIX_FMT_RGB32, pixels);
    // `constBits` does not detach, so pixels that are shared with the caller's image are not
    // copied. The cast is only for the field's type; the buffer is marked read-only.
    frame->data[0] = const_cast<uchar *>(pixels->constBits());
    frame->linesize[0] = int(pixels->bytesPerLine());
    return Picture(std::move(frame));
}

Ffmpeg::Ptr<AVFrame> Picture::borrowingFrame(QSize size, int pixelFormat, std::shared_ptr<void> owner)
{
    // The callback gets a bare pointer, so the owner travels as a `shared_ptr` on the heap.
    // Deleting that drops this frame's hold on the pixels.
    const auto release = [](void *held, uint8_t *) { delete static_cast<std::shared_ptr<void> *>(held); };
    auto frame = emptyFrame(size, pixelFormat);
    // This buffer has no bytes of its own. It is there so that the owner is let go with the last
    // reference to the frame's data.
    frame->buf[0] =
        av_buffer_create(nullptr, 0, release, new std::shared_ptr(std::move(owner)), AV_BUFFER_FLAG_READONLY);
    return frame;
}

QSize Picture::size() const
{
    return m_frame ? QSize(m_frame->width, m_frame->height) : QSize();
}

QImage Picture::toImage() const
{
    return PictureConverter().toImage(*this, size());
}

QImage PictureConverter::toImage(const Picture &picture, QSize size)
{
    // The frame passes to the image, which calls `release` when its last copy is gone.
    AVFrame *const frame = convert(picture, size, AV_PIX_FMT_RGB32).release();
    if (!frame)
        return {};
    const auto release = [](void *held) { Ffmpeg::Free()(static_cast<AVFrame *>(held)); };
    return {frame->data[0],       frame->width, frame->height, frame->linesize[0],
            QImage::Format_RGB32, release,      frame};
}

Picture PictureConverter::toYuv(const Picture &picture, QSize size)
{
    if (picture.size() == size && picture.frame().format == AV_PIX_FMT_YUV420P)
        return picture;
    return Picture(convert(picture, size, AV_PIX_FMT_YUV420P));
}

Ffmpeg::Ptr<AVFrame> PictureConverter::convert(const Picture &picture, QSize size, int pixelFormat)
{
    if (picture.isNull() || size.isEmpty())
        return nullptr;
    const AVFrame &source = picture.frame();
    // The call frees the old scaler itself if the sizes or formats have changed, so the pointer
    // has to be given up first, or it would be freed twice.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), source.width, source.height,
                                        AVPixelFormat(source.format), size.width(), size.height(),
                                        AVPixelFormat(pixelFormat), SWS_BILINEAR, nullptr, nullptr, nullptr));
    auto target = m_scaler ? pooledFrame(size, pixelFormat) : nullptr;
    if (!target)
        return nullptr;
    sws_scale(m_scaler.get(), source.data, source.linesize, 0, source.height, target->data, target->linesize);
    return target;
}

/// Memory that is fresh from the system costs more to touch than the conversion costs to fill it.
Ffmpeg::Ptr<AVFrame> PictureConverter::pooledFrame(QSize size, int pixelFormat)
{
    // The scaler writes whole vectors, past the end of a line and of the picture.
    constexpr int alignment = 64;
    const auto format = AVPixelFormat(pixelFormat);
    // Only the memory is widened, while the frame keeps the size asked for. At 100 by 50 in RGB32,
    // a line takes 128 * 4 = 512 bytes and the picture 25600, to which the pool adds 64.
    const int width = FFALIGN(size.width(), alignment);
    const int byteCount = av_image_get_buffer_size(format, width, size.height(), alignment);
    if (byteCount < 0)
        return nullptr;
    // A pool has buffers of one size, so another byte count needs a new one. Buffers of the old
    // pool that are still in use stay valid until they are dropped.
    if (std::exchange(m_pooledBytes, byteCount) != byteCount)
        m_pool.reset(av_buffer_pool_init(byteCount + alignment, nullptr));

    auto frame = emptyFrame(size, pixelFormat);
    frame->buf[0] = av_buffer_pool_get(m_pool.get());
    if (!frame->buf[0])
        return nullptr;
    av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, format, width, size.height(),
                         alignment);
    return frame;
}
