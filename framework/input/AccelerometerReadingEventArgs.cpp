#include "framework/input/AccelerometerReadingEventArgs.h"

#include <functional>
#include <locale>
#include <sstream>

namespace Microsoft::Devices::Sensors {

namespace {

std::uint64_t hashOf(double value)
{
    return static_cast<std::uint64_t>(std::hash<double>()(value));
}

}  // namespace

AccelerometerReadingEventArgs::AccelerometerReadingEventArgs(
    double x, double y, double z, const System::DateTimeOffset& timestamp)
    : x_(x), y_(y), z_(z), timestamp_(timestamp)
{
}

bool AccelerometerReadingEventArgs::operator==(const AccelerometerReadingEventArgs& other) const
{
    return x_ == other.x_ && y_ == other.y_ && z_ == other.z_ && timestamp_ == other.timestamp_;
}

std::int64_t AccelerometerReadingEventArgs::GetHashCode() const
{
    const auto ticks = static_cast<std::uint64_t>(timestamp_.getUtcTicksProperty());
    return static_cast<std::int64_t>(hashOf(x_) ^ (hashOf(y_) << 1) ^ (hashOf(z_) << 1) ^ (ticks << 1));
}

std::string AccelerometerReadingEventArgs::GetTypeName() const
{
    return "Microsoft.Devices.Sensors.AccelerometerReadingEventArgs";
}

std::string AccelerometerReadingEventArgs::ToString() const
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "{X:" << x_ << " Y:" << y_ << " Z:" << z_ << "}";
    return text.str();
}

}  // namespace Microsoft::Devices::Sensors
