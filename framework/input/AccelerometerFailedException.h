#pragma once

#include "framework/input/SensorFailedException.h"

#include <cstdint>

namespace Microsoft::Devices::Sensors {

class AccelerometerFailedException : public SensorFailedException {
public:
    AccelerometerFailedException();
    explicit AccelerometerFailedException(const char* message);
    AccelerometerFailedException(const char* message, std::int32_t errorId);
};

}  // namespace Microsoft::Devices::Sensors
