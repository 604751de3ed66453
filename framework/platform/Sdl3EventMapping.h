#pragma once

#include "framework/platform/PlatformEvent.h"
#include "framework/platform/sdl3compat/SdlEvent.h"

namespace VRA::Platform::Sdl3 {

// True when the SDL event has a platform counterpart, which then replaces `out`;
// false leaves `out` untouched.
bool MapSdlEvent(const Sdl::Event& event, PlatformEvent& out);

}  // namespace VRA::Platform::Sdl3
