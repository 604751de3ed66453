#pragma once

#include <cstdint>

namespace VRA::Platform::Sdl3 {

// Device instance ids handed to the SDL layer are 32-bit there; 0 is never an id.
constexpr std::uint64_t kLargestDeviceId = 0xFFFFFFFFull;

}  // namespace VRA::Platform::Sdl3
