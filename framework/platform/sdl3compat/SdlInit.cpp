#include "framework/platform/sdl3compat/SdlInit.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"

#include <SDL.h>

namespace VRA::Platform::Sdl {

namespace {

// SDL2 calls the gamepad subsystem "game controller"; the other flags agree.
Uint32 toSdl2Flags(InitFlags flags)
{
    Uint32 result = 0;
    if ((flags & INIT_AUDIO) != 0) {
        result |= SDL_INIT_AUDIO;
    }
    if ((flags & INIT_VIDEO) != 0) {
        result |= SDL_INIT_VIDEO;
    }
    if ((flags & INIT_JOYSTICK) != 0) {
        result |= SDL_INIT_JOYSTICK;
    }
    if ((flags & INIT_HAPTIC) != 0) {
        result |= SDL_INIT_HAPTIC;
    }
    if ((flags & INIT_GAMEPAD) != 0) {
        result |= SDL_INIT_GAMECONTROLLER;
    }
    if ((flags & INIT_EVENTS) != 0) {
        result |= SDL_INIT_EVENTS;
    }
    if ((flags & INIT_SENSOR) != 0) {
        result |= SDL_INIT_SENSOR;
    }
    return result;
}

InitFlags fromSdl2Flags(Uint32 flags)
{
    InitFlags result = 0;
    if ((flags & SDL_INIT_AUDIO) != 0) {
        result |= INIT_AUDIO;
    }
    if ((flags & SDL_INIT_VIDEO) != 0) {
        result |= INIT_VIDEO;
    }
    if ((flags & SDL_INIT_JOYSTICK) != 0) {
        result |= INIT_JOYSTICK;
    }
    if ((flags & SDL_INIT_HAPTIC) != 0) {
        result |= INIT_HAPTIC;
    }
    if ((flags & SDL_INIT_GAMECONTROLLER) != 0) {
        result |= INIT_GAMEPAD;
    }
    if ((flags & SDL_INIT_EVENTS) != 0) {
        result |= INIT_EVENTS;
    }
    if ((flags & SDL_INIT_SENSOR) != 0) {
        result |= INIT_SENSOR;
    }
    return result;
}

}  // namespace

bool InitSubSystem(InitFlags flags)
{
    if ((flags & INIT_CAMERA) != 0) {
        SDL_SetError("the camera subsystem is not available");
        return false;
    }
    if ((flags & INIT_GAMEPAD) != 0) {
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    }
    const bool videoWasRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (SDL_InitSubSystem(toSdl2Flags(flags)) != 0) {
        return false;
    }
    if ((flags & INIT_VIDEO) != 0 && !videoWasRunning) {
        SDL_StopTextInput();
    }
    return true;
}

void QuitSubSystem(InitFlags flags)
{
    const Uint32 sdl2Flags = toSdl2Flags(flags);
    if (sdl2Flags != 0) {
        SDL_QuitSubSystem(sdl2Flags);
        Detail::ForgetHandlesOfStoppedSubsystems();
    }
}

InitFlags WasInit(InitFlags flags)
{
    const Uint32 sdl2Flags = toSdl2Flags(flags);
    if (flags != 0 && sdl2Flags == 0) {
        return 0;
    }
    return fromSdl2Flags(SDL_WasInit(sdl2Flags)) & (flags == 0 ? ~InitFlags{0} : flags);
}

const char* GetError()
{
    const char* error = SDL_GetError();
    return error != nullptr ? error : "";
}

void ClearError()
{
    SDL_ClearError();
}

bool SetError(const char* message)
{
    SDL_SetError("%s", message != nullptr ? message : "");
    return false;
}

const char* GetHint(const char* name)
{
    return SDL_GetHint(name);
}

bool SetHint(const char* name, const char* value)
{
    return SDL_SetHint(name, value) == SDL_TRUE;
}

bool ResetHint(const char* name)
{
    return SDL_ResetHint(name) == SDL_TRUE;
}

int GetNumVideoDrivers()
{
    return SDL_GetNumVideoDrivers();
}

const char* GetVideoDriver(int index)
{
    return SDL_GetVideoDriver(index);
}

const char* GetCurrentVideoDriver()
{
    return SDL_GetCurrentVideoDriver();
}

int GetNumCameraDrivers()
{
    return 0;
}

std::uint64_t GetPerformanceCounter()
{
    return SDL_GetPerformanceCounter();
}

std::uint64_t GetPerformanceFrequency()
{
    return SDL_GetPerformanceFrequency();
}

std::uint64_t GetTicks()
{
    return SDL_GetTicks64();
}

void Delay(std::uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

}  // namespace VRA::Platform::Sdl
