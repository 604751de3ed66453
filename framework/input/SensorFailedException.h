#pragma once

#include "runtime/Exception.h"

#include <cstdint>

namespace Microsoft::Devices::Sensors {

class SensorFailedException : public System::Exception {
public:
    SensorFailedException();
    explicit SensorFailedException(const char* message);
    SensorFailedException(const char* message, std::int32_t errorId);

    std::int32_t getErrorIdProperty() const { return errorId_; }

private:
    std::int32_t errorId_ = 0;
};

}  // namespace Microsoft::Devices::Sensors
