#pragma once

#include "framework/platform/KeyModifiers.h"

#include <cstdint>

namespace VRA::Platform::Sdl3 {

// The framework key code (XNA's Keys value) of an SDL key code; 0 when it has none.
std::uint16_t ToKeyCode(std::uint32_t sdlKey);

// The modifier set of SDL's modifier state.
KeyModifiers ToKeyModifiers(std::uint16_t sdlModifiers);

}  // namespace VRA::Platform::Sdl3
