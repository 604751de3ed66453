#pragma once

#include "framework/platform/KeyModifiers.h"

#include <cstdint>
#include <vector>

namespace VRA::Platform {

// The keys held at one moment, as XNA key codes (no duplicates, never 0).
struct KeyboardSnapshot {
    std::vector<std::uint16_t> keys;
    KeyModifiers modifiers = KeyModifiers::None;
};

}  // namespace VRA::Platform
