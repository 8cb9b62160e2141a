#pragma once

#include "platform/device/media/CaptureHardware.h"

/// Stands in for cameras and a microphone: the even cameras look at a landscape, the odd ones at a person,
/// and the microphone hears a steady tone.
class GeneratedCapture : public CaptureHardware
{
public:
    static constexpr int toneHertz = 440;
    static constexpr int toneAmplitude = 2000;

    void setCameraCount(int count) { m_cameraCount = count; }
    /// The indexes of the cameras that are open.
    QList<int> openCameras() const { return *m_openCameras; }
    bool isMicrophoneOpen() const { return !m_openMicrophones->isEmpty(); }

    int cameraCount() override { return m_cameraCount; }
    std::unique_ptr<Capture> openCamera(int index, QSize size, int framesPerSecond,
                                        FrameHandler handler) override;
    std::unique_ptr<Capture> openMicrophone(int index, int sampleRate, SampleHandler handler) override;

private:
    int m_cameraCount = 2;
    std::shared_ptr<QList<int>> m_openCameras = std::make_shared<QList<int>>();
    std::shared_ptr<QList<int>> m_openMicrophones = std::make_shared<QList<int>>();
};
