#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// Subsystems, errors, hints, video drivers and the clock, as SDL3 offers them.
namespace VRA::Platform::Sdl {

// Starting video also stops the text input SDL2 turns on by itself; starting
// the gamepad subsystem first asks for positional (not labelled) face buttons.
bool InitSubSystem(InitFlags flags);
void QuitSubSystem(InitFlags flags);
InitFlags WasInit(InitFlags flags);

// Never null; empty when no error is set.
const char* GetError();
void ClearError();
bool SetError(const char* message);

const char* GetHint(const char* name);
bool SetHint(const char* name, const char* value);
bool ResetHint(const char* name);

int GetNumVideoDrivers();
const char* GetVideoDriver(int index);
// Null while the video subsystem is not running.
const char* GetCurrentVideoDriver();

// SDL2 has no camera support.
int GetNumCameraDrivers();

std::uint64_t GetPerformanceCounter();
std::uint64_t GetPerformanceFrequency();
std::uint64_t GetTicks();
void Delay(std::uint32_t milliseconds);

}  // namespace VRA::Platform::Sdl
