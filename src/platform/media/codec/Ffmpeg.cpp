/*
 * Frees FFmpeg's objects and wraps the steps of making a context, feeding a decoder and fetching
 * results. Functions of libavcodec go through the table in `Libavcodec::get()`, while those of the
 * other FFmpeg libraries are called directly.
 */
#include "platform/media/codec/Ffmpeg.h"

#include "platform/media/codec/Libavcodec.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <mutex>

namespace Ffmpeg {

void Free::operator()(AVBufferPool *pool) const
{
    // Buffers still in use keep the pool's memory alive until the last is returned.
    av_buffer_pool_uninit(&pool);
}

void Free::operator()(AVCodecContext *context) const
{
    Libavcodec::get().avcodec_free_context(&context);
}

void Free::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

void Free::operator()(AVPacket *packet) const
{
    Libavcodec::get().av_packet_free(&packet);
}

void Free::operator()(SwrContext *context) const
{
    swr_free(&context);
}

void Free::operator()(SwsContext *context) const
{
    sws_freeContext(context);
}

Ptr<AVCodecContext> makeContext(const AVCodec *codec)
{
    static std::once_flag silenced;
    // The log level holds for the whole process, so setting it once covers every context.
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    Ptr<AVCodecContext> context(Libavcodec::get().avcodec_alloc_context3(codec));
    context->thread_count = 1;
    return context;
}

void setExtraData(AVCodecContext &context, QByteArrayView data)
{
    // Comes from FFmpeg's allocator because the context frees it. The zeroed padding is for
    // decoders that read past the end.
    context.extradata = static_cast<uint8_t *>(av_mallocz(data.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    context.extradata_size = int(data.size());
    std::ranges::copy(data, context.extradata);
}

void sendPacket(AVCodecContext &decoder, QByteArrayView data, qint64 pts)
{
    // Decoders read past the end of their input, so it has to be copied into a padded packet.
    const Ptr<AVPacket> packet(Libavcodec::get().av_packet_alloc());
    // An empty packet would tell the decoder that the stream has ended, and it would then refuse
    // further input.
    if (data.isEmpty() || Libavcodec::get().av_new_packet(packet.get(), int(data.size())) < 0)
        return;
    std::memcpy(packet->data, data.data(), data.size());
    packet->pts = pts;
    Libavcodec::get().avcodec_send_packet(&decoder, packet.get());
}

Ptr<AVFrame> receiveFrame(AVCodecContext &decoder)
{
    Ptr<AVFrame> frame(av_frame_alloc());
    // Errors become null as well as a need for more input, so a caller's loop ends either way.
    return Libavcodec::get().avcodec_receive_frame(&decoder, frame.get()) == 0 ? std::move(frame) : nullptr;
}

Ptr<AVPacket> receivePacket(AVCodecContext &encoder)
{
    Ptr<AVPacket> packet(Libavcodec::get().av_packet_alloc());
    return Libavcodec::get().avcodec_receive_packet(&encoder, packet.get()) == 0 ? std::move(packet)
                                                                                 : nullptr;
}

} // namespace Ffmpeg
