#pragma once

#include "utils/device/NativeDevicePropertiesData.h"

#include <array>

/// The known properties of the phone's build, which `NativeDeviceInfo` fills in.
struct NativeDeviceProperties {
    using Entry = NativeDevicePropertiesData;

    static inline Entry OS_NAME{"net.bt.name", "OS_NAME"};
    static inline Entry OS_VERSION{"ro.build.version.release", "OS_VERSION"};
    static inline Entry OS_BUILD{"ro.build.display.id", "OS_BUILD"};
    static inline Entry OS_SDK_VERSION{"ro.build.version.sdk", "OS_SDK_VERSION"};
    static inline Entry OS_SDK_DESCRIPTION{"ro.build.description", "OS_SDK_DESCRIPTION"};
    static inline Entry PRODUCT_MODEL{"ro.product.model", "PRODUCT_MODEL"};
    static inline Entry PRODUCT_BRAND{"ro.product.brand", "PRODUCT_BRAND"};
    static inline Entry PRODUCT_NAME{"ro.product.name", "PRODUCT_NAME"};
    static inline Entry PRODUCT_VERSION{"ro.product.version", "PRODUCT_VERSION"};
    static inline Entry PRODUCT_BOARD{"ro.product.board", "PRODUCT_BOARD"};
    static inline Entry PRODUCT_CPU{"ro.product.cpu.abi", "PRODUCT_CPU"};
    static inline Entry PRODUCT_MANUFACTURER{"ro.product.manufacturer", "PRODUCT_MANUFACTURER"};
    static inline Entry OPENGLES_VERSION{"ro.opengles.version", "OPENGLES_VERSION"};
    static inline Entry LCD_DENSITY{"ro.sf.lcd_density", "LCD_DENSITY"};
    static inline Entry DALVIK_HEAPSIZE{"dalvik.vm.heapsize", "DALVIK_HEAPSIZE"};

    /// In the order in which they are tried on a line.
    static constexpr std::array DEVICE_PROPERTIES{
        &OS_NAME,       &OS_VERSION,           &OS_BUILD,         &OS_SDK_VERSION,  &OS_SDK_DESCRIPTION,
        &PRODUCT_MODEL, &PRODUCT_BRAND,        &PRODUCT_NAME,     &PRODUCT_VERSION, &PRODUCT_BOARD,
        &PRODUCT_CPU,   &PRODUCT_MANUFACTURER, &OPENGLES_VERSION, &LCD_DENSITY,     &DALVIK_HEAPSIZE,
    };

    static void reset()
    {
        for (Entry *entry : DEVICE_PROPERTIES)
            entry->value = QString();
    }
};
