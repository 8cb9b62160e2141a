#include "utils/device/DeviceSetting.h"

#include "platform/media/Camera.h"
#include "platform/media/Microphone.h"

std::shared_ptr<Camera> DeviceSetting::cameraSetting(const QString &quality, int index)
{
    VideoSettings settings{.size = {480, 360},
                           .framesPerSecond = 15,
                           .maxBytesPerSecond = 360'000,
                           .quality = 80,
                           .keyFrameInterval = 3};
    if (quality == "L") {
        settings.maxBytesPerSecond = 0;
        settings.quality = 70;
    } else if (quality == "H") {
        settings.quality = 90;
        settings.keyFrameInterval = 2;
    }
    return Camera::open(index, settings);
}

std::shared_ptr<Microphone> DeviceSetting::microphoneSetting()
{
    return Microphone::open(0, {.sampleRate = 44'100, .gain = 75});
}
