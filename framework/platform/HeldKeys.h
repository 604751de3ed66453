#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace VRA::Platform::Sdl3::Detail {

// The key codes of a keyboard state array, in scancode order, each at most
// once; a pending system Back press comes first as Escape.
std::vector<std::uint16_t> CollectHeldKeys(const bool* state, int count, bool systemBackPending,
    const std::function<std::uint16_t(std::uint32_t scancode)>& keyOfScancode);

}  // namespace VRA::Platform::Sdl3::Detail
