/*
 * Turns audio packets into interleaved 16-bit samples at one fixed rate and channel count.
 * `decode()` reopens the codec when the packets' format changes or a configuration arrives, then
 * hands each decoded frame to `resample()`, which rebuilds the resampler when the frames' own
 * format changes. The two formats are tracked apart, since what a packet claims may differ from
 * what its decoder gives. A failed opening leaves a null pointer, and sound is then dropped until
 * the next change.
 */
#include "platform/media/codec/AudioDecoder.h"

#include "platform/media/codec/Libavcodec.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace {

/// Bounds the memory that one packet can claim.
constexpr int mostSecondsInAPacket = 2;
constexpr int lowestSampleRate = 5000;
constexpr int highestSampleRate = 192'000;

// Null for an unknown codec or one that the library lacks. `decode()` checks this first, so
// `open()` is not reached without a decoder.
const AVCodec *decoderOf(AudioCodec codec)
{
    switch (codec) {
    case AudioCodec::Mp3:
    case AudioCodec::Mp3At8kHz:
        return Libavcodec::get().avcodec_find_decoder(AV_CODEC_ID_MP3);
    case AudioCodec::Nellymoser16kHz:
    case AudioCodec::Nellymoser8kHz:
    case AudioCodec::Nellymoser:
        return Libavcodec::get().avcodec_find_decoder(AV_CODEC_ID_NELLYMOSER);
    case AudioCodec::Aac:
        return Libavcodec::get().avcodec_find_decoder(AV_CODEC_ID_AAC);
    case AudioCodec::Speex:
        // FFmpeg's own decoder needs a header that RTMP does not carry.
        return Libavcodec::get().avcodec_find_decoder_by_name("libspeex");
    }
    return nullptr;
}

} // namespace

AudioDecoder::AudioDecoder(int sampleRate, int channelCount)
    : m_sampleRate(sampleRate)
    , m_channelCount(channelCount)
{
}

QList<qint16> AudioDecoder::decode(const MediaPacket &packet)
{
    const auto header = PacketHeader::read(packet);
    if (!header || !decoderOf(AudioCodec(header->codec)))
        return {};

    const bool isConfiguration = header->role == PacketHeader::Role::Configuration;
    // AAC describes itself in its configuration, whatever the packets claim.
    const Format format = AudioCodec(header->codec) == AudioCodec::Aac
                              ? Format{header->codec}
                              : Format{header->codec, header->sampleRate, header->channelCount};
    // The format is stored even if opening fails, so a codec that cannot open is not tried again
    // for each packet. A configuration reopens even when the format is equal, as its content may
    // differ.
    if (std::exchange(m_codedFormat, format) != format || isConfiguration)
        open(*header);
    if (!m_context || isConfiguration)
        return {};

    QList<qint16> samples;
    Ffmpeg::sendPacket(*m_context, header->payload, 0);
    while (const auto frame = Ffmpeg::receiveFrame(*m_context))
        resample(*frame, samples);
    return samples;
}

void AudioDecoder::open(const PacketHeader &header)
{
    m_context = Ffmpeg::makeContext(decoderOf(AudioCodec(header.codec)));
    m_context->sample_rate = header.sampleRate;
    av_channel_layout_default(&m_context->ch_layout, header.channelCount);
    if (header.role == PacketHeader::Role::Configuration)
        Ffmpeg::setExtraData(*m_context, header.payload);
    if (Libavcodec::get().avcodec_open2(m_context.get(), nullptr, nullptr) < 0)
        m_context.reset();
}

void AudioDecoder::openResampler()
{
    AVChannelLayout from, to;
    av_channel_layout_default(&from, m_decodedFormat.channelCount);
    av_channel_layout_default(&to, m_channelCount);
    SwrContext *resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_S16, m_sampleRate, &from,
                        AVSampleFormat(m_decodedFormat.coding), m_decodedFormat.sampleRate, 0, nullptr);
    // Owned before it is initialized, so a failure below frees it. The previous resampler goes
    // here, along with any samples it held back.
    m_resampler.reset(resampler);
    if (!m_resampler)
        return;
    // A single channel goes to each side at its full level; left alone, the resampler would lower it.
    if (m_decodedFormat.channelCount == 1)
        swr_set_matrix(resampler, std::vector<double>(m_channelCount, 1).data(), 1);
    // Has to follow the matrix, which can only be set before initialization.
    if (swr_init(resampler) < 0)
        m_resampler.reset();
}

void AudioDecoder::resample(const AVFrame &frame, QList<qint16> &samples)
{
    // Checked before the format is stored, so a stray frame leaves the current resampler in place.
    if (frame.sample_rate < lowestSampleRate || frame.sample_rate > highestSampleRate)
        return;
    const Format format{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
    if (std::exchange(m_decodedFormat, format) != format)
        openResampler();
    if (!m_resampler)
        return;

    const qsizetype start = samples.size();
    const int room = swr_get_out_samples(m_resampler.get(), frame.nb_samples);
    // `start` counts the samples of all channels, so it is divided to compare with `room`, which
    // counts them per channel. At 48,000 Hz the limit is 96,000 per channel for the whole packet,
    // including its earlier frames.
    if (room < 0 || start / m_channelCount + room > mostSecondsInAPacket * m_sampleRate)
        return;
    samples.resize(start + room * m_channelCount);
    auto *target = reinterpret_cast<uint8_t *>(samples.data() + start);
    const int count = swr_convert(m_resampler.get(), &target, room,
                                  const_cast<const uint8_t **>(frame.extended_data), frame.nb_samples);
    // `room` was an upper bound, so the unused end is cut off. A negative count is an error and
    // keeps just the earlier frames' samples.
    samples.resize(start + std::max(count, 0) * m_channelCount);
}
