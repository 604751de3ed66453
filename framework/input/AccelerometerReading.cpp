#include "framework/input/AccelerometerReading.h"

namespace Microsoft::Devices::Sensors {

AccelerometerReading::AccelerometerReading(
    const System::DateTimeOffset& timestamp, const Microsoft::Xna::Framework::Vector3& acceleration)
    : timestamp_(timestamp), acceleration_(acceleration)
{
}

bool AccelerometerReading::operator==(const AccelerometerReading& other) const
{
    return acceleration_ == other.acceleration_ && timestamp_ == other.timestamp_;
}

std::int64_t AccelerometerReading::GetHashCode() const
{
    const auto vectorHash = static_cast<std::uint64_t>(static_cast<std::int64_t>(acceleration_.GetHashCode()));
    const auto ticks = static_cast<std::uint64_t>(timestamp_.getUtcTicksProperty());
    return static_cast<std::int64_t>(vectorHash ^ (ticks << 1));
}

std::string AccelerometerReading::GetTypeName() const
{
    return "Microsoft.Devices.Sensors.AccelerometerReading";
}

std::string AccelerometerReading::ToString() const
{
    return "Acceleration:" + acceleration_.ToString();
}

}  // namespace Microsoft::Devices::Sensors
