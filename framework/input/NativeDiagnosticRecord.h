#pragma once

#include "runtime/DateTimeOffset.h"

#include <cstdint>
#include <string>

namespace Microsoft::Devices::Sensors::Detail {

// A failure the sensor layer caught and did not pass on.
struct NativeDiagnosticRecord {
    std::string PlatformName;
    std::string Operation;
    std::int32_t NativeErrorCode = 0;
    std::string Description;
    std::string NativeErrorText;
    System::DateTimeOffset Timestamp;
    std::int32_t SeverityLevel = 1;
};

}  // namespace Microsoft::Devices::Sensors::Detail
