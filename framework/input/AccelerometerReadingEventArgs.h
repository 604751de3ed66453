#pragma once

#include "runtime/DateTimeOffset.h"
#include "runtime/EventArgs.h"

#include <cstdint>
#include <string>

namespace Microsoft::Devices::Sensors {

// One reading's components in standard gravity, widened to double.
class AccelerometerReadingEventArgs : public System::EventArgs {
public:
    AccelerometerReadingEventArgs() = default;
    AccelerometerReadingEventArgs(double x, double y, double z, const System::DateTimeOffset& timestamp);

    double getXProperty() const { return x_; }
    double getYProperty() const { return y_; }
    double getZProperty() const { return z_; }
    const System::DateTimeOffset& getTimestampProperty() const { return timestamp_; }

    bool operator==(const AccelerometerReadingEventArgs& other) const;
    bool operator!=(const AccelerometerReadingEventArgs& other) const { return !(*this == other); }
    std::int64_t GetHashCode() const;
    std::string GetTypeName() const;
    // "{X:0.5 Y:-1 Z:0.25}": six significant digits, classic locale.
    std::string ToString() const;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
    System::DateTimeOffset timestamp_;
};

}  // namespace Microsoft::Devices::Sensors
