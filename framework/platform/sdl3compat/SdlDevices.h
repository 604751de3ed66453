#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>
#include <vector>

// Touch devices, haptic devices and sensors, listed as SDL3 lists them.
namespace VRA::Platform::Sdl {

using HapticID = std::uint32_t;

std::vector<TouchID> GetTouchDevices();
const char* GetTouchDeviceName(TouchID id);

// SDL2 names haptic devices by index: their ids here are the index plus one.
std::vector<HapticID> GetHaptics();
const char* GetHapticNameForID(HapticID id);

std::vector<SensorID> GetSensors();
const char* GetSensorNameForID(SensorID id);

}  // namespace VRA::Platform::Sdl
