#include "framework/input/SensorFailedException.h"

namespace Microsoft::Devices::Sensors {

SensorFailedException::SensorFailedException() : SensorFailedException("Sensor failed.") {}

SensorFailedException::SensorFailedException(const char* message) : SensorFailedException(message, 0) {}

SensorFailedException::SensorFailedException(const char* message, std::int32_t errorId)
    : System::Exception(message != nullptr ? message : ""), errorId_(errorId)
{
}

}  // namespace Microsoft::Devices::Sensors
