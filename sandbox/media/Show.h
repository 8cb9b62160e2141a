#pragma once

#include "platform/core/Clock.h"

#include <QImage>

// What a made-up stream looks and sounds like. Both end as they begin, so they repeat without a seam.
namespace sandbox {

/// The scene through a swaying camera, with hearts rising in front of it. The phase runs from 0 to 1.
QImage drawShow(const QImage &scene, QSize size, qreal phase);

/// A quiet music box, in one channel.
QList<qint16> playTune(int sampleRate, Milliseconds length);

} // namespace sandbox
