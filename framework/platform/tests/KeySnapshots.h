#pragma once

#include "framework/platform/KeyboardSnapshot.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace VRA::Platform::Testing {

constexpr std::uint16_t Left = 37, Up = 38, Right = 39, Down = 40;

// A keyboard holding exactly `held`, with no modifiers.
inline KeyboardSnapshot keys(std::vector<std::uint16_t> held)
{
    return KeyboardSnapshot{std::move(held), KeyModifiers::None};
}

}  // namespace VRA::Platform::Testing
