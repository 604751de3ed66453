#include "framework/platform/Sdl3SensorApi.h"

#include "framework/platform/sdl3compat/SdlDevices.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

namespace VRA::Platform::Sdl3 {

namespace {

class SystemSensorApi final : public Sdl3SensorApi {
public:
    std::vector<Sdl::SensorID> GetSensors() override { return Sdl::GetSensors(); }
    int GetSensorTypeForID(Sdl::SensorID id) override { return Sdl::GetSensorTypeForID(id); }
    const char* GetSensorNameForID(Sdl::SensorID id) override { return Sdl::GetSensorNameForID(id); }
    Sdl::Sensor* OpenSensor(Sdl::SensorID id) override { return Sdl::OpenSensor(id); }
    void CloseSensor(Sdl::Sensor* sensor) override { Sdl::CloseSensor(sensor); }
    bool GetSensorData(Sdl::Sensor* sensor, float* data, int count) override
    {
        return Sdl::GetSensorData(sensor, data, count);
    }
    std::uint64_t GetTicksNS() override { return Sdl::GetTicksNS(); }
    bool AddEventWatch(Sdl::EventFilter filter, void* userdata) override
    {
        return Sdl::AddEventWatch(filter, userdata);
    }
    void RemoveEventWatch(Sdl::EventFilter filter, void* userdata) override { Sdl::RemoveEventWatch(filter, userdata); }
    Sdl::DisplayID GetPrimaryDisplay() override { return Sdl::GetPrimaryDisplay(); }
    int GetCurrentDisplayOrientation(Sdl::DisplayID display) override
    {
        return Sdl::GetCurrentDisplayOrientation(display);
    }
};

}  // namespace

Sdl3SensorApi& Sdl3SensorApi::System()
{
    static SystemSensorApi api;
    return api;
}

}  // namespace VRA::Platform::Sdl3
