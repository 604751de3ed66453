#include "framework/platform/Sdl3Sensors.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/Sdl3SensorSession.h"
#include "framework/platform/Sdl3Services.h"

namespace VRA::Platform::Sdl3 {

namespace {

int sdlType(SensorKind kind)
{
    const auto value = static_cast<std::int32_t>(kind);
    return value >= 1 && value <= 6 ? value : 0;
}

SensorKind toKind(int sdlType)
{
    return sdlType >= 1 && sdlType <= 6 ? static_cast<SensorKind>(sdlType) : SensorKind::Unknown;
}

}  // namespace

Sdl3Sensors::Sdl3Sensors(std::shared_ptr<std::recursive_mutex> serviceLock, Sdl3SensorApi& api)
    : api_(api), serviceLock_(std::move(serviceLock))
{
}

Sdl::SensorID Sdl3Sensors::FirstSensorOf(SensorKind kind) const
{
    const int wanted = sdlType(kind);
    for (Sdl::SensorID id : api_.GetSensors()) {
        if (api_.GetSensorTypeForID(id) == wanted) {
            return id;
        }
    }
    return 0;
}

Sdl3Sensors::~Sdl3Sensors()
{
    const std::lock_guard lock(*serviceLock_);
    CloseAll();
}

std::uint32_t Sdl3Sensors::ToRotation(int sdlOrientation)
{
    switch (sdlOrientation) {
    case 1: return 2;  // landscape
    case 2: return 4;  // landscape flipped
    case 3: return 1;  // portrait
    case 4: return 3;  // portrait flipped
    default: return 0;
    }
}

std::vector<SensorInfo> Sdl3Sensors::GetSensors() const
{
    const std::lock_guard lock(*serviceLock_);
    std::vector<SensorInfo> sensors;
    for (Sdl::SensorID id : api_.GetSensors()) {
        const SensorKind kind = toKind(api_.GetSensorTypeForID(id));
        sensors.push_back(SensorInfo{id, kind, TextOrEmpty(api_.GetSensorNameForID(id))});
    }
    return sensors;
}

bool Sdl3Sensors::IsAvailable(SensorKind kind) const
{
    if (kind == SensorKind::Unknown) {
        return false;
    }
    const std::lock_guard lock(*serviceLock_);
    return FirstSensorOf(kind) != 0;
}

std::uint32_t Sdl3Sensors::GetDisplayRotation() const
{
    const std::lock_guard lock(*serviceLock_);
    const Sdl::DisplayID display = api_.GetPrimaryDisplay();
    return display == 0 ? 0 : ToRotation(api_.GetCurrentDisplayOrientation(display));
}

std::unique_ptr<IPlatformSensorSession> Sdl3Sensors::OpenSensor(SensorKind kind, SensorCallback callback)
{
    const std::lock_guard lock(*serviceLock_);
    const Sdl::SensorID id = FirstSensorOf(kind);
    if (id == 0) {
        return nullptr;
    }
    Sdl::Sensor* sensor = api_.OpenSensor(id);
    if (sensor == nullptr) {
        return nullptr;
    }
    const bool wantsWatch = static_cast<bool>(callback);
    auto state = std::make_shared<Sdl3SensorSession::State>(api_, sensor, id, std::move(callback), serviceLock_);
    if (wantsWatch && !api_.AddEventWatch(Sdl3SensorSession::EventWatch, state.get())) {
        const std::string detail = LastSdlError();
        state.reset();  // closes the sensor; the lock is recursive
        throw PlatformException("Sensors::OpenSensor", detail);
    }
    return std::make_unique<Sdl3SensorSession>(std::move(state), wantsWatch);
}

void Sdl3Sensors::Start(SensorKind kind)
{
    const std::lock_guard lock(*serviceLock_);
    if (startedSensors_.count(kind) != 0) {
        return;
    }
    const Sdl::SensorID id = FirstSensorOf(kind);
    if (id == 0) {
        throw PlatformNotSupportedException(PlatformCapability::Sensors, "SDL3");
    }
    Sdl::Sensor* sensor = api_.OpenSensor(id);
    if (sensor == nullptr) {
        throw PlatformException("Sensors::Start", LastSdlError());
    }
    startedSensors_[kind] = sensor;
}

void Sdl3Sensors::Stop(SensorKind kind)
{
    const std::lock_guard lock(*serviceLock_);
    const auto found = startedSensors_.find(kind);
    if (found == startedSensors_.end()) {
        return;
    }
    api_.CloseSensor(found->second);
    startedSensors_.erase(found);
}

bool Sdl3Sensors::TryGetReading(SensorKind kind, SensorReading& out) const
{
    const std::lock_guard lock(*serviceLock_);
    const auto found = startedSensors_.find(kind);
    return found != startedSensors_.end() && ReadSdlSensor(api_, found->second, out);
}

void Sdl3Sensors::Deactivate()
{
    const std::lock_guard lock(*serviceLock_);
    CloseAll();
}

void Sdl3Sensors::CloseAll()
{
    for (const auto& [kind, sensor] : startedSensors_) {
        api_.CloseSensor(sensor);
    }
    startedSensors_.clear();
}

}  // namespace VRA::Platform::Sdl3
