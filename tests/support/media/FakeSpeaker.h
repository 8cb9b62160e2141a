#pragma once

#include "platform/device/media/Speaker.h"

/// A speaker that plays on the `Clock`, at a speed of its own, and like a real one tells its delay only
/// roughly. Like a sound server's stream, it may begin to play only once it holds a given length.
class FakeSpeaker : public Speaker
{
public:
    using Handler = std::function<void(const QList<qint16> &samples)>;

    explicit FakeSpeaker(double speed = 1, Handler onWrite = {}, Milliseconds startingFill = 0ms);

    /// How much of what was written has been heard.
    std::chrono::microseconds heard() const;

    void write(const QList<qint16> &samples) override;
    std::chrono::microseconds delay() const override;
    void setPaused(bool isPaused) override;
    void setVolume(double) override {}

private:
    std::chrono::microseconds written() const;
    void catchUp();

    double m_speed;
    Handler m_onWrite;
    Milliseconds m_startingFill;
    bool m_hasStarted = false;
    qint64 m_writtenFrames = 0;
    std::chrono::microseconds m_heard{};
    Milliseconds m_heardAt = Clock::now();
    bool m_isPaused = false;
};
