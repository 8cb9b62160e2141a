#pragma once

#include "platform/core/Clock.h"
#include "platform/device/media/CaptureHardware.h"
#include "platform/media/codec/VideoEncoder.h"

#include <QObject>

/// An open camera of the `Device`, with the settings that its pictures are published with.
/// All its users share it, and the camera closes when the last of them lets go.
class Camera : public QObject
{
    Q_OBJECT

public:
    static int count();
    /// Null when there is no such camera. One that is already open takes on the new settings.
    static std::shared_ptr<Camera> open(int index, const VideoSettings &settings);

    int index() const { return m_index; }
    const VideoSettings &settings() const { return m_settings; }

signals:
    /// Comes no more often than the settings ask, in the size that the hardware gives.
    void pictureReady(const Picture &picture);

private:
    explicit Camera(int index);

    void takeFrame(const QVideoFrame &frame);

    int m_index;
    VideoSettings m_settings;
    std::chrono::microseconds m_nextDueTime{};
    std::unique_ptr<Capture> m_capture;
};
