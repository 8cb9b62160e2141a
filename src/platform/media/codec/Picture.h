#pragma once

#include "platform/media/codec/Ffmpeg.h"

#include <QImage>

/// One picture, in whatever pixel format its source gave it. Copies share the pixels, which never change,
/// so it passes freely between threads.
class Picture
{
public:
    Picture() = default;
    explicit Picture(Ffmpeg::Ptr<AVFrame> frame);

    static Picture fromImage(const QImage &image);
    /// A frame over pixels that `owner` keeps alive. The caller fills in the planes.
    static Ffmpeg::Ptr<AVFrame> borrowingFrame(QSize size, int pixelFormat, std::shared_ptr<void> owner);

    bool isNull() const { return !m_frame; }
    QSize size() const;
    const AVFrame &frame() const { return *m_frame; }

    /// Converts afresh on each call; a series of pictures is better served by one `PictureConverter`.
    QImage toImage() const;

private:
    std::shared_ptr<const AVFrame> m_frame;
};

/// Scales pictures and converts their colours in one pass. A picture that cannot be converted gives null.
class PictureConverter
{
public:
    QImage toImage(const Picture &picture, QSize size);
    /// Planar 4:2:0, as encoders want it. A picture that is so already is not copied.
    Picture toYuv(const Picture &picture, QSize size);

private:
    Ffmpeg::Ptr<AVFrame> convert(const Picture &picture, QSize size, int pixelFormat);
    Ffmpeg::Ptr<AVFrame> pooledFrame(QSize size, int pixelFormat);

    Ffmpeg::Ptr<SwsContext> m_scaler;
    Ffmpeg::Ptr<AVBufferPool> m_pool;
    int m_pooledBytes = 0;
};
