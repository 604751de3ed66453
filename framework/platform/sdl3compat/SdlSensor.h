#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// Device sensors as SDL3 offers them; the list itself is in SdlDevices.h.
namespace VRA::Platform::Sdl {

struct Sensor;

// SDL3's sensor type of a listed sensor (SDL2 numbers them alike); -1 when not listed.
int GetSensorTypeForID(SensorID id);
// Null when the id names no sensor.
Sensor* OpenSensor(SensorID id);
// A sensor SDL2 already closed with its subsystem is only forgotten.
void CloseSensor(Sensor* sensor);
SensorID GetSensorID(Sensor* sensor);
bool GetSensorData(Sensor* sensor, float* data, int count);
// SDL2 counts milliseconds: its ticks in nanoseconds.
std::uint64_t GetTicksNS();

}  // namespace VRA::Platform::Sdl
