#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

namespace VRA::Platform::Sdl::Detail {

// Fills `properties` with the window's native handles under SDL3's property names.
void FillNativeWindowProperties(::SDL_Window* window, PropertiesID properties);

}  // namespace VRA::Platform::Sdl::Detail
