#pragma once

#include <QString>

#include <memory>

class Camera;
class Microphone;

/// The camera and the microphone as the user's own broadcasts need them; null when the device has none.
struct DeviceSetting {
    /// The quality is "H", "M" or "L".
    static std::shared_ptr<Camera> cameraSetting(const QString &quality, int index);
    static std::shared_ptr<Microphone> microphoneSetting();
};
