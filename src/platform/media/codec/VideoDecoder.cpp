/*
 * Turns packets into timed pictures with one libavcodec context, which is replaced whenever the
 * codec or its configuration changes. `decode` works out which configuration a packet needs,
 * drains and reopens if that is not the current one, then sends the payload and collects what is
 * ready. A configuration packet goes no further than the reopening.
 */
#include "platform/media/codec/VideoDecoder.h"

#include "platform/media/codec/Libavcodec.h"

namespace {

/// Bounds the memory that a stream can claim.
constexpr int mostPixels = 4096 * 2304;

AVCodecID idOf(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::SorensonH263:
        return AV_CODEC_ID_FLV1;
    case VideoCodec::Vp6:
        return AV_CODEC_ID_VP6F;
    case VideoCodec::Vp6WithAlpha:
        return AV_CODEC_ID_VP6A;
    case VideoCodec::H264:
        return AV_CODEC_ID_H264;
    }
    return AV_CODEC_ID_NONE;
}

} // namespace

std::vector<TimedPicture> VideoDecoder::decode(const MediaPacket &packet, Milliseconds time)
{
    const auto header = PacketHeader::read(packet);
    if (!header || idOf(VideoCodec(header->codec)) == AV_CODEC_ID_NONE)
        return {};

    const auto codec = VideoCodec(header->codec);
    const bool isConfiguration = header->role == PacketHeader::Role::Configuration;
    QByteArrayView payload = header->payload;
    QByteArray configuration = codec == m_codec ? m_configuration : QByteArray();
    if (isConfiguration) {
        configuration = payload.toByteArray();
    } else if (codec == VideoCodec::Vp6 || codec == VideoCodec::Vp6WithAlpha) {
        // Each packet opens with how much of the coded picture to crop.
        if (header->role == PacketHeader::Role::KeyFrame)
            configuration = payload.first(1).toByteArray();
        // The crop byte is not part of the coded picture. It is there to take, as
        // `PacketHeader::read` lets no body of fewer than two bytes through.
        payload = payload.sliced(1);
    }

    std::vector<TimedPicture> pictures;
    if (codec != m_codec || configuration != m_configuration) {
        // `open` throws the old context away, so its held pictures are fetched first and precede
        // the new ones.
        pictures = drain();
        open(codec, configuration);
    }
    if (m_context && !isConfiguration) {
        // The time of showing travels through the decoder as the frame's pts: 1000 ms with a delay
        // of 80 comes back as 1080.
        Ffmpeg::sendPacket(*m_context, payload, (time + header->showDelay).count());
        collect(pictures);
    }
    return pictures;
}

std::vector<TimedPicture> VideoDecoder::drain()
{
    std::vector<TimedPicture> pictures;
    if (m_context) {
        // A null packet makes the decoder hand out all it holds. It then takes no more input until
        // it is flushed.
        Libavcodec::get().avcodec_send_packet(m_context.get(), nullptr);
        collect(pictures);
        Libavcodec::get().avcodec_flush_buffers(m_context.get());
    }
    return pictures;
}

void VideoDecoder::open(VideoCodec codec, const QByteArray &configuration)
{
    m_codec = codec;
    m_configuration = configuration;
    m_context = Ffmpeg::makeContext(Libavcodec::get().avcodec_find_decoder(idOf(codec)));
    m_context->max_pixels = mostPixels;
    Ffmpeg::setExtraData(*m_context, configuration);
    // The codec and configuration stay noted after a failure, so packets that match them bring
    // nothing and do not try to open again.
    if (Libavcodec::get().avcodec_open2(m_context.get(), nullptr, nullptr) < 0)
        m_context.reset();
}

void VideoDecoder::collect(std::vector<TimedPicture> &pictures)
{
    while (auto frame = Ffmpeg::receiveFrame(*m_context)) {
        // Braces evaluate from left to right, so the pts is read before the frame is moved away.
        if (frame->pts != AV_NOPTS_VALUE)
            pictures.push_back({Milliseconds(frame->pts), Picture(std::move(frame))});
    }
}
