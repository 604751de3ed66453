#pragma once

#include <cstdint>

namespace VRA::Platform {

// Key codes of the arrow keys as a KeyboardSnapshot holds them.
constexpr std::uint16_t kKeyLeft = 37;
constexpr std::uint16_t kKeyUp = 38;
constexpr std::uint16_t kKeyRight = 39;
constexpr std::uint16_t kKeyDown = 40;

}  // namespace VRA::Platform
