#pragma once

#include "framework/platform/IPlatformSensors.h"
#include "framework/platform/Sdl3SensorApi.h"

#include <map>
#include <memory>
#include <mutex>

namespace VRA::Platform::Sdl3 {

// SDL's device sensors: polled after Start, or pushed to a session's callback.
// Sessions share the service's lock, so they may outlive the service.
class Sdl3Sensors final : public IPlatformSensors {
public:
    explicit Sdl3Sensors(
        std::shared_ptr<std::recursive_mutex> serviceLock, Sdl3SensorApi& api = Sdl3SensorApi::System());
    Sdl3Sensors(const Sdl3Sensors&) = delete;
    Sdl3Sensors& operator=(const Sdl3Sensors&) = delete;
    ~Sdl3Sensors() override;

    std::vector<SensorInfo> GetSensors() const override;
    bool IsAvailable(SensorKind kind) const override;
    std::uint32_t GetDisplayRotation() const override;
    std::unique_ptr<IPlatformSensorSession> OpenSensor(SensorKind kind, SensorCallback callback) override;
    void Start(SensorKind kind) override;
    void Stop(SensorKind kind) override;
    bool TryGetReading(SensorKind kind, SensorReading& out) const override;

    // Closes every started sensor; sessions stay open.
    void Deactivate();
    // Deactivate for callers that hold the lock already or run alone.
    void CloseAll();

    // The platform's rotation code of SDL's display orientation.
    static std::uint32_t ToRotation(int sdlOrientation);

private:
    // The first sensor of the kind in SDL's order; 0 when there is none.
    Sdl::SensorID FirstSensorOf(SensorKind kind) const;

    Sdl3SensorApi& api_;
    std::shared_ptr<std::recursive_mutex> serviceLock_;
    std::map<SensorKind, Sdl::Sensor*> startedSensors_;
};

}  // namespace VRA::Platform::Sdl3
