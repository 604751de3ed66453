#pragma once

#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlSensor.h"

#include <cstdint>
#include <vector>

namespace VRA::Platform::Sdl3 {

// The SDL calls behind the sensor service, in one place so that tests can
// stand in for sensors SDL2 cannot simulate. System() forwards to SDL.
class Sdl3SensorApi {
public:
    virtual ~Sdl3SensorApi() = default;

    static Sdl3SensorApi& System();

    virtual std::vector<Sdl::SensorID> GetSensors() = 0;
    virtual int GetSensorTypeForID(Sdl::SensorID id) = 0;
    virtual const char* GetSensorNameForID(Sdl::SensorID id) = 0;
    virtual Sdl::Sensor* OpenSensor(Sdl::SensorID id) = 0;
    virtual void CloseSensor(Sdl::Sensor* sensor) = 0;
    virtual bool GetSensorData(Sdl::Sensor* sensor, float* data, int count) = 0;
    virtual std::uint64_t GetTicksNS() = 0;
    virtual bool AddEventWatch(Sdl::EventFilter filter, void* userdata) = 0;
    virtual void RemoveEventWatch(Sdl::EventFilter filter, void* userdata) = 0;
    // 0 when there is no display.
    virtual Sdl::DisplayID GetPrimaryDisplay() = 0;
    virtual int GetCurrentDisplayOrientation(Sdl::DisplayID display) = 0;
};

}  // namespace VRA::Platform::Sdl3
