#pragma once

#include <cstdint>

namespace Microsoft::Devices::Sensors {

// The accelerometer produces NotSupported, Ready, Initializing and Disabled.
enum class SensorState : std::int32_t {
    NotSupported = 0,
    Ready = 1,
    Initializing = 2,
    NoData = 3,
    NoPermissions = 4,
    Disabled = 5,
};

}  // namespace Microsoft::Devices::Sensors
