#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

/// The functions of libavcodec that the codecs call. The library brings some sixty more with it, whose
/// loading would be a good part of the start, so it is loaded only when a codec first needs it, or ahead of
/// that.
struct Libavcodec {
    decltype(&::av_new_packet) av_new_packet;
    decltype(&::av_packet_alloc) av_packet_alloc;
    decltype(&::av_packet_free) av_packet_free;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3;
    decltype(&::avcodec_find_decoder) avcodec_find_decoder;
    decltype(&::avcodec_find_decoder_by_name) avcodec_find_decoder_by_name;
    decltype(&::avcodec_find_encoder) avcodec_find_encoder;
    decltype(&::avcodec_find_encoder_by_name) avcodec_find_encoder_by_name;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers;
    decltype(&::avcodec_free_context) avcodec_free_context;
    decltype(&::avcodec_open2) avcodec_open2;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame;
    decltype(&::avcodec_receive_packet) avcodec_receive_packet;
    decltype(&::avcodec_send_frame) avcodec_send_frame;
    decltype(&::avcodec_send_packet) avcodec_send_packet;

    /// Loads the library, unless that is done. A thread that comes while another loads it waits for that one.
    static const Libavcodec &get();
    /// Starts the loading on a thread of its own, so that the first codec finds the library there. In the
    /// application the codecs run on workers, so one that comes too early waits there.
    static void loadAhead();
};
