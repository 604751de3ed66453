#include "framework/input/AccelerometerFailedException.h"

namespace Microsoft::Devices::Sensors {

AccelerometerFailedException::AccelerometerFailedException() : SensorFailedException("Accelerometer failed.") {}

AccelerometerFailedException::AccelerometerFailedException(const char* message) : SensorFailedException(message) {}

AccelerometerFailedException::AccelerometerFailedException(const char* message, std::int32_t errorId)
    : SensorFailedException(message, errorId)
{
}

}  // namespace Microsoft::Devices::Sensors
