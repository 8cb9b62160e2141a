#pragma once

#include "platform/device/media/CaptureHardware.h"
#include "platform/device/media/Speaker.h"

/// The machine's own cameras, microphones and speaker. Qt Multimedia starts only when one is asked for.
class SystemMedia : public CaptureHardware
{
public:
    /// Null on a machine without sound.
    static std::unique_ptr<Speaker> openSpeaker();

    int cameraCount() override;
    std::unique_ptr<Capture> openCamera(int index, QSize size, int framesPerSecond,
                                        FrameHandler handler) override;
    std::unique_ptr<Capture> openMicrophone(int index, int sampleRate, SampleHandler handler) override;
};
