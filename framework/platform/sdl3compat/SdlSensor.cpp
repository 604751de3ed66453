#include "framework/platform/sdl3compat/SdlSensor.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"
#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <SDL.h>

namespace VRA::Platform::Sdl {

namespace {

SDL_Sensor* sdl2(Sensor* sensor)
{
    return reinterpret_cast<SDL_Sensor*>(sensor);
}

// The device index of an instance id; -1 when no such sensor is listed.
int sensorDeviceIndexOf(SensorID id)
{
    const SDL_SensorID sdl2Id = Numbering::InstanceIdToSdl2(id);
    if (sdl2Id < 0 || SDL_WasInit(SDL_INIT_SENSOR) == 0) {
        return -1;
    }
    const int count = SDL_NumSensors();
    for (int index = 0; index < count; ++index) {
        if (SDL_SensorGetDeviceInstanceID(index) == sdl2Id) {
            return index;
        }
    }
    return -1;
}

bool alive(Sensor* sensor)
{
    return sensor != nullptr && Detail::SensorRegistry().Contains(sensor);
}

}  // namespace

int GetSensorTypeForID(SensorID id)
{
    const int index = sensorDeviceIndexOf(id);
    return index < 0 ? -1 : static_cast<int>(SDL_SensorGetDeviceType(index));
}

Sensor* OpenSensor(SensorID id)
{
    const int index = sensorDeviceIndexOf(id);
    if (index < 0) {
        SetError("Invalid sensor");
        return nullptr;
    }
    SDL_Sensor* opened = SDL_SensorOpen(index);
    if (opened != nullptr) {
        Detail::SensorRegistry().Add(opened);
    }
    return reinterpret_cast<Sensor*>(opened);
}

void CloseSensor(Sensor* sensor)
{
    if (sensor != nullptr && Detail::SensorRegistry().Remove(sensor)) {
        SDL_SensorClose(sdl2(sensor));
    }
}

SensorID GetSensorID(Sensor* sensor)
{
    return alive(sensor) ? Numbering::InstanceIdFromSdl2(SDL_SensorGetInstanceID(sdl2(sensor))) : 0;
}

bool GetSensorData(Sensor* sensor, float* data, int count)
{
    if (!alive(sensor)) {
        return SetError("Invalid sensor");
    }
    return SDL_SensorGetData(sdl2(sensor), data, count) == 0;
}

std::uint64_t GetTicksNS()
{
    return SDL_GetTicks64() * 1000000u;
}

}  // namespace VRA::Platform::Sdl
