#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Platform {

// Numbered as SDL's sensor types.
enum class SensorKind : std::int32_t {
    Unknown = 0,
    Accelerometer = 1,
    Gyroscope = 2,
    AccelerometerLeft = 3,
    GyroscopeLeft = 4,
    AccelerometerRight = 5,
    GyroscopeRight = 6,
};

// SDL's units (metres per second squared for accelerometers).
struct SensorReading {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    std::uint64_t TimestampNs = 0;
};

struct SensorInfo {
    std::uint64_t Id = 0;
    SensorKind Kind = SensorKind::Unknown;
    std::string Name;
};

using SensorCallback = std::function<void(const SensorReading&)>;

// An open sensor; its callback, when given, may run on another thread.
class IPlatformSensorSession {
public:
    virtual ~IPlatformSensorSession() = default;

    // `out` is written only on success.
    virtual bool TryGetReading(SensorReading& out) const = 0;
};

class IPlatformSensors {
public:
    virtual ~IPlatformSensors() = default;

    virtual std::vector<SensorInfo> GetSensors() const = 0;
    virtual bool IsAvailable(SensorKind kind) const = 0;
    // 0 unknown, 1 portrait, 2 landscape, 3 portrait flipped, 4 landscape flipped.
    virtual std::uint32_t GetDisplayRotation() const = 0;
    // None when no sensor of the kind can be opened.
    virtual std::unique_ptr<IPlatformSensorSession> OpenSensor(SensorKind kind, SensorCallback callback) = 0;
    virtual void Start(SensorKind kind) = 0;
    virtual void Stop(SensorKind kind) = 0;
    // Only for a started kind; `out` is written only on success.
    virtual bool TryGetReading(SensorKind kind, SensorReading& out) const = 0;
};

}  // namespace VRA::Platform
