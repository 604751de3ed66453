#include "framework/platform/sdl3compat/SdlDevices.h"

#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/StableDeviceIds.h"

#include <SDL.h>

namespace VRA::Platform::Sdl {

std::vector<TouchID> GetTouchDevices()
{
    std::vector<TouchID> ids;
    const int count = SDL_GetNumTouchDevices();
    for (int index = 0; index < count; ++index) {
        const SDL_TouchID id = SDL_GetTouchDevice(index);
        if (id != 0) {
            ids.push_back(static_cast<TouchID>(id));
        }
    }
    return ids;
}

const char* GetTouchDeviceName(TouchID id)
{
    const int count = SDL_GetNumTouchDevices();
    for (int index = 0; index < count; ++index) {
        if (static_cast<TouchID>(SDL_GetTouchDevice(index)) == id) {
            return SDL_GetTouchName(index);
        }
    }
    SetError("Invalid touch device");
    return nullptr;
}

std::vector<HapticID> GetHaptics()
{
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        return {};
    }
    return Detail::CurrentHapticIds().Ids();
}

const char* GetHapticNameForID(HapticID id)
{
    const int index = SDL_WasInit(SDL_INIT_HAPTIC) != 0 ? Detail::CurrentHapticIds().IndexOf(id) : -1;
    if (index < 0) {
        SetError("Invalid haptic device");
        return nullptr;
    }
    return SDL_HapticName(index);
}

std::vector<SensorID> GetSensors()
{
    std::vector<SensorID> ids;
    if (SDL_WasInit(SDL_INIT_SENSOR) == 0) {
        return ids;
    }
    const int count = SDL_NumSensors();
    for (int index = 0; index < count; ++index) {
        const SensorID id = Numbering::InstanceIdFromSdl2(SDL_SensorGetDeviceInstanceID(index));
        if (id != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

const char* GetSensorNameForID(SensorID id)
{
    const int count = SDL_WasInit(SDL_INIT_SENSOR) != 0 ? SDL_NumSensors() : 0;
    for (int index = 0; index < count; ++index) {
        if (Numbering::InstanceIdFromSdl2(SDL_SensorGetDeviceInstanceID(index)) == id) {
            return SDL_SensorGetDeviceName(index);
        }
    }
    SetError("Invalid sensor");
    return nullptr;
}

}  // namespace VRA::Platform::Sdl
