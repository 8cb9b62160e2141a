#pragma once

#include "platform/media/codec/Picture.h"
#include "platform/rtmp/RtmpStream.h"

#include <QList>

/// Media that a test can recognise. A numbered picture shows its number, below 256, as two shades of grey.
namespace Samples {

constexpr int framesPerSecond = 5;
constexpr Milliseconds frameLength = 1000ms / framesPerSecond;

/// Numbered pictures with a key frame every second, and silence; the configurations come first.
std::vector<MediaPacket> clip(Milliseconds length);
/// Arguments that give ffmpeg such pictures and a tone of 440 Hz as its two inputs.
QStringList ffmpegInputs(Milliseconds length);

/// -1 for no picture.
int numberOf(const Picture &picture);
/// How strongly a frequency sounds in the first channel of 16-bit samples at 44.1 kHz.
double amplitudeAt(int hertz, const QList<qint16> &samples, int channelCount);
QList<qint16> fromBytes(const QByteArray &bytes);

} // namespace Samples
