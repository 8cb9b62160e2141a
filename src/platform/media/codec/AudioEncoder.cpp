/*
 * Cuts one channel of sound into blocks of 1024 samples and wraps the resulting AAC as packets.
 * `encode()` joins new samples to those left in `m_waiting`, sends each full block through
 * `sendFrame()` and collects what the encoder has ready. If the encoder did not open, the context
 * is null and nothing comes out.
 */
#include "platform/media/codec/AudioEncoder.h"

#include "platform/media/codec/Libavcodec.h"
#include "platform/media/codec/PacketHeader.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace {

constexpr int bitsPerSecond = 64'000;
constexpr float fullScale = 32768;

} // namespace

AudioEncoder::AudioEncoder(int sampleRate)
    : m_context(Ffmpeg::makeContext(Libavcodec::get().avcodec_find_encoder(AV_CODEC_ID_AAC)))
{
    m_context->sample_rate = sampleRate;
    m_context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_context->time_base = {1, sampleRate};
    m_context->bit_rate = bitsPerSecond;
    // Puts the configuration into `extradata`, from which `encode()` makes the first packet.
    m_context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_channel_layout_default(&m_context->ch_layout, 1);
    av_opt_set(m_context->priv_data, "aac_coder", "fast", 0);
    if (Libavcodec::get().avcodec_open2(m_context.get(), nullptr, nullptr) < 0) {
        qWarning("Cannot open the AAC encoder");
        m_context.reset();
    }
}

std::vector<MediaPacket> AudioEncoder::encode(const QList<qint16> &samples, Milliseconds time)
{
    if (!m_context)
        return {};

    std::vector<MediaPacket> packets;
    const auto add = [&](PacketHeader::Role role, Milliseconds packetTime, QByteArrayView payload) {
        // Keeps times from running backwards or below zero, which the unsigned timestamp could not
        // hold. The encoder's delay can give a first packet 1024 samples before the start, about
        // -23 ms at 44,100 Hz.
        m_lastTime = std::max(packetTime, m_lastTime.value_or(0ms));
        packets.push_back({MediaPacket::Kind::Audio, quint32(m_lastTime->count()),
                           PacketHeader::forAac(role).append(payload)});
    };
    if (!m_lastTime)
        add(PacketHeader::Role::Configuration, time, {m_context->extradata, m_context->extradata_size});

    const int rate = m_context->sample_rate;
    // The waiting samples came before `time`, so the block starts earlier by their count. At
    // 48,000 Hz, 1000 ms with 200 waiting gives 48,000 - 200 = 47,800.
    const qint64 firstPts = time.count() * rate / 1000 - m_waiting.size();
    m_waiting += samples;
    qsizetype taken = 0;
    for (; taken + samplesPerPacket <= m_waiting.size(); taken += samplesPerPacket) {
        sendFrame(m_waiting.constData() + taken, firstPts + taken);
        while (const auto packet = Ffmpeg::receivePacket(*m_context))
            add(PacketHeader::Role::KeyFrame, Milliseconds(packet->pts * 1000 / rate),
                {packet->data, packet->size});
    }
    // Of 2500 samples, two blocks take 2048 and 452 wait for the next call.
    m_waiting.remove(0, taken);
    return packets;
}

void AudioEncoder::sendFrame(const qint16 *samples, qint64 pts)
{
    const Ffmpeg::Ptr<AVFrame> frame(av_frame_alloc());
    frame->format = m_context->sample_fmt;
    frame->ch_layout = m_context->ch_layout;
    frame->nb_samples = samplesPerPacket;
    frame->pts = pts;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return;
    std::transform(samples, samples + samplesPerPacket, reinterpret_cast<float *>(frame->data[0]),
                   [](qint16 sample) { return sample / fullScale; });
    Libavcodec::get().avcodec_send_frame(m_context.get(), frame.get());
}
