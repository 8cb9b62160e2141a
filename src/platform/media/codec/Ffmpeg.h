#pragma once

#include <QByteArrayView>

#include <memory>

struct AVBufferPool;
struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;

/// Ownership of FFmpeg's objects, and the steps that all codecs share.
namespace Ffmpeg {

struct Free {
    void operator()(AVBufferPool *pool) const;
    void operator()(AVCodecContext *context) const;
    void operator()(AVFrame *frame) const;
    void operator()(AVPacket *packet) const;
    void operator()(SwrContext *context) const;
    void operator()(SwsContext *context) const;
};

template<typename Object>
using Ptr = std::unique_ptr<Object, Free>;

/// A context that works on the calling thread alone and keeps its complaints about damaged input to itself.
Ptr<AVCodecContext> makeContext(const AVCodec *codec);
void setExtraData(AVCodecContext &context, QByteArrayView data);

/// Damaged input is ignored; it just brings no frame.
void sendPacket(AVCodecContext &decoder, QByteArrayView data, qint64 pts);
/// Both give null when the codec has nothing more for now.
Ptr<AVFrame> receiveFrame(AVCodecContext &decoder);
Ptr<AVPacket> receivePacket(AVCodecContext &encoder);

} // namespace Ffmpeg
