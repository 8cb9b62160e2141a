#pragma once

#include <QList>
#include <QSize>

#include <functional>
#include <memory>

class QVideoFrame;

/// A camera or a microphone, which stays open for as long as this object lives.
class Capture
{
public:
    virtual ~Capture() = default;
};

/// The cameras and microphones of a machine. They deliver on the application thread, from the event loop.
class CaptureHardware
{
public:
    using FrameHandler = std::function<void(const QVideoFrame &frame)>;
    using SampleHandler = std::function<void(QList<qint16> samples)>;

    virtual ~CaptureHardware() = default;

    virtual int cameraCount() = 0;
    /// Null when there is no such camera. Size and rate are wishes: the camera comes as near as it can.
    virtual std::unique_ptr<Capture> openCamera(int index, QSize size, int framesPerSecond,
                                                FrameHandler handler) = 0;
    /// Null when there is no such microphone. It delivers one channel.
    virtual std::unique_ptr<Capture> openMicrophone(int index, int sampleRate, SampleHandler handler) = 0;
};
