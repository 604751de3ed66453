#pragma once

#include "framework/platform/sdl3compat/SdlVideo.h"

#include <vector>

namespace VRA::Platform::Sdl::Detail {

// The smallest mode that holds w x h; among equal sizes, the refresh rate nearest
// the wish (the highest when no rate is wished). Null when none holds the size.
const DisplayMode* ChooseClosestMode(const std::vector<DisplayMode>& modes, int w, int h, float refreshRate);

}  // namespace VRA::Platform::Sdl::Detail
