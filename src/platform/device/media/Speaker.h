#pragma once

#include "platform/core/Clock.h"

#include <QList>

/// An open sound output. What it has not yet played is dropped with it.
class Speaker
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;
    /// How much it can hold. What is written beyond that is lost.
    static constexpr Milliseconds capacity = 500ms;

    virtual ~Speaker() = default;

    /// The channels are interleaved.
    virtual void write(const QList<qint16> &samples) = 0;
    /// How long it will be until a sample that is written now is heard.
    virtual std::chrono::microseconds delay() const = 0;
    virtual void setPaused(bool isPaused) = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
};
