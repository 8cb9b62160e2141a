#pragma once

#include <QString>

/// One known property of the phone's build.
struct NativeDevicePropertiesData {
    QString configKey;
    QString label;
    /// The null string until a parse finds the key.
    QString value;
};
