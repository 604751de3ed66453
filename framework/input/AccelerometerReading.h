#pragma once

#include "framework/input/ISensorReading.h"
#include "framework/math/Vector3.h"
#include "runtime/DateTimeOffset.h"

#include <cstdint>
#include <string>

namespace Microsoft::Devices::Sensors {

// One accelerometer reading in units of standard gravity, in the sensor's axes.
class AccelerometerReading : public ISensorReading {
public:
    AccelerometerReading() = default;
    AccelerometerReading(
        const System::DateTimeOffset& timestamp, const Microsoft::Xna::Framework::Vector3& acceleration);

    const System::DateTimeOffset& getTimestampProperty() const override { return timestamp_; }
    void setTimestampProperty(const System::DateTimeOffset& timestamp) { timestamp_ = timestamp; }
    const Microsoft::Xna::Framework::Vector3& getAccelerationProperty() const { return acceleration_; }
    void setAccelerationProperty(const Microsoft::Xna::Framework::Vector3& acceleration)
    {
        acceleration_ = acceleration;
    }

    // Timestamps compare by UTC instant, whatever their offsets.
    bool operator==(const AccelerometerReading& other) const;
    bool operator!=(const AccelerometerReading& other) const { return !(*this == other); }
    std::int64_t GetHashCode() const;
    std::string GetTypeName() const;
    std::string ToString() const;

private:
    System::DateTimeOffset timestamp_;
    Microsoft::Xna::Framework::Vector3 acceleration_ = Microsoft::Xna::Framework::Vector3::Zero;
};

}  // namespace Microsoft::Devices::Sensors
