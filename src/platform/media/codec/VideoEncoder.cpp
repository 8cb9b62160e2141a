/*
 * Encodes pictures with x264 and wraps the result as media packets. The constructor opens the
 * encoder; if that fails, the context is null and `encode` gives nothing. Otherwise `encode`
 * converts each picture to the encoder's size and format, and puts the bytes of
 * `PacketHeader::forH264` before what comes out. Ahead of the first picture it sends the
 * configuration, which is built from the parameter sets that opening the encoder left in its
 * extradata.
 */
#include "platform/media/codec/VideoEncoder.h"

#include "platform/media/codec/Libavcodec.h"
#include "platform/media/codec/PacketHeader.h"

#include <QtEndian>

extern "C" {
#include <libavutil/opt.h>
}

namespace {

using Role = PacketHeader::Role;

/// x264's rate factors for the qualities 0 and 100.
constexpr double worstRateFactor = 51;
constexpr double bestRateFactor = 18;

/// Takes one unit, which follows its 32-bit length, off the front.
QByteArrayView takeUnit(QByteArrayView &units)
{
    // From 00 00 00 02 aa bb cc this takes aa bb and leaves cc.
    const QByteArrayView unit = units.sliced(sizeof(quint32), qFromBigEndian<quint32>(units.data()));
    units = QByteArrayView(unit.end(), units.end());
    return unit;
}

QByteArray withShortLength(QByteArrayView unit)
{
    // The length is two bytes, the higher first: 300 becomes 01 2c.
    return QByteArray().append(char(unit.size() >> 8)).append(char(unit.size())).append(unit);
}

} // namespace

VideoEncoder::VideoEncoder(const VideoSettings &settings)
    : m_context(Ffmpeg::makeContext(Libavcodec::get().avcodec_find_encoder_by_name("libx264")))
{
    m_context->width = settings.size.width();
    m_context->height = settings.size.height();
    m_context->pix_fmt = AV_PIX_FMT_YUV420P;
    m_context->framerate = {settings.framesPerSecond, 1};
    // One tick is one frame, so a pts counts frames. The time given to `encode` goes only into the
    // packets' timestamps.
    m_context->time_base = {1, settings.framesPerSecond};
    m_context->gop_size = settings.keyFrameInterval;
    // The encoder counts in bits. A buffer as large as the rate lets it even out its output over
    // one second.
    m_context->rc_max_rate = m_context->rc_buffer_size = settings.maxBytesPerSecond * 8;
    // Puts the parameter sets into the extradata, where `configuration` looks for them.
    m_context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    void *const options = m_context->priv_data;
    av_opt_set(options, "preset", "veryfast", 0);
    av_opt_set(options, "tune", "zerolatency", 0);
    av_opt_set(options, "profile", "baseline", 0);
    // Without start codes, each unit follows its length, as `takeUnit` and the configuration's
    // length field expect. With no scene cuts, key frames keep to the interval.
    av_opt_set(options, "x264-params", "annexb=0:scenecut=0", 0);
    // A lower factor means a better picture: quality 80 gives 51 - 0.8 * 33 = 24.6.
    av_opt_set_double(options, "crf", std::lerp(worstRateFactor, bestRateFactor, settings.quality / 100.0),
                      0);
    if (Libavcodec::get().avcodec_open2(m_context.get(), nullptr, nullptr) < 0) {
        qWarning("Cannot open the H.264 encoder");
        m_context.reset();
    }
}

std::vector<MediaPacket> VideoEncoder::encode(const Picture &picture, Milliseconds time)
{
    if (!m_context)
        return {};
    const Picture yuv = m_converter.toYuv(picture, {m_context->width, m_context->height});
    if (yuv.isNull())
        return {};

    std::vector<MediaPacket> packets;
    const auto add = [&](Role role, QByteArrayView payload) {
        packets.push_back(
            {MediaPacket::Kind::Video, quint32(time.count()), PacketHeader::forH264(role).append(payload)});
    };
    if (m_frameCount == 0)
        add(Role::Configuration, configuration());

    // The clone shares the pixels but has fields of its own, so the picture, which others may
    // hold, is not changed.
    const Ffmpeg::Ptr<AVFrame> frame(av_frame_clone(&yuv.frame()));
    frame->pts = m_frameCount++;
    // A picture from a decoder still has the type it was coded with, which x264 would take as an
    // order.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    Libavcodec::get().avcodec_send_frame(m_context.get(), frame.get());
    while (const auto packet = Ffmpeg::receivePacket(*m_context))
        add(packet->flags & AV_PKT_FLAG_KEY ? Role::KeyFrame : Role::InterFrame,
            {packet->data, packet->size});
    return packets;
}

/// The AVCDecoderConfigurationRecord of ISO/IEC 14496-15.
QByteArray VideoEncoder::configuration() const
{
    constexpr char version = 1;
    constexpr char fourByteLengths = '\xff';
    constexpr char oneSequenceSet = '\xe1';
    constexpr char onePictureSet = 1;

    QByteArrayView units(m_context->extradata, m_context->extradata_size);
    const QByteArrayView sequenceSet = takeUnit(units);
    const QByteArrayView pictureSet = takeUnit(units);
    // The byte before these is the unit's own header.
    const QByteArray profileAndLevel = sequenceSet.sliced(1, 3).toByteArray();
    return version + profileAndLevel + fourByteLengths + oneSequenceSet + withShortLength(sequenceSet)
           + onePictureSet + withShortLength(pictureSet);
}
