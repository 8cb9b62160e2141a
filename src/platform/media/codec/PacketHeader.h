#pragma once

#include "platform/rtmp/RtmpStream.h"

#include <optional>

/// The numbers by which a packet names its codec.
enum class VideoCodec { SorensonH263 = 2, Vp6 = 4, Vp6WithAlpha = 5, H264 = 7 };
enum class AudioCodec {
    Mp3 = 2,
    Nellymoser16kHz = 4,
    Nellymoser8kHz = 5,
    Nellymoser = 6,
    Aac = 10,
    Speex = 11,
    Mp3At8kHz = 14,
};

/// What the opening bytes of a media packet say about the rest.
struct PacketHeader {
    enum class Role {
        /// Sets up the decoder for the packets after it.
        Configuration,
        /// Playing can begin here. All sound is of this kind.
        KeyFrame,
        InterFrame,
    };

    /// Nothing for a packet that carries neither media nor a configuration.
    static std::optional<PacketHeader> read(const MediaPacket &packet);

    static QByteArray forH264(Role role);
    static QByteArray forAac(Role role);

    Role role = Role::KeyFrame;
    /// A `VideoCodec` or an `AudioCodec`.
    int codec = 0;
    /// Points into the packet's body.
    QByteArrayView payload;

    /// How long after its timestamp a picture is due.
    Milliseconds showDelay = 0ms;
    int sampleRate = 0;
    int channelCount = 0;
};
