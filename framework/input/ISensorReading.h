#pragma once

#include "runtime/DateTimeOffset.h"

namespace Microsoft::Devices::Sensors {

class ISensorReading {
public:
    virtual const System::DateTimeOffset& getTimestampProperty() const = 0;
    virtual ~ISensorReading() = default;
};

}  // namespace Microsoft::Devices::Sensors
