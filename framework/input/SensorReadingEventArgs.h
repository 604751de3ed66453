#pragma once

#include "runtime/EventArgs.h"

namespace Microsoft::Devices::Sensors {

template <typename TReading>
class SensorReadingEventArgs : public System::EventArgs {
public:
    explicit SensorReadingEventArgs(const TReading& reading) : Reading(reading) {}

    TReading Reading;
};

}  // namespace Microsoft::Devices::Sensors
