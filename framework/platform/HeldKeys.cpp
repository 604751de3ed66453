#include "framework/platform/HeldKeys.h"

#include <array>

namespace VRA::Platform::Sdl3::Detail {

namespace {

constexpr std::uint16_t kEscape = 27;

}  // namespace

std::vector<std::uint16_t> CollectHeldKeys(const bool* state, int count, bool systemBackPending,
    const std::function<std::uint16_t(std::uint32_t scancode)>& keyOfScancode)
{
    std::vector<std::uint16_t> keys;
    std::array<bool, 256> seen{};
    if (systemBackPending) {
        keys.push_back(kEscape);
        seen[kEscape] = true;
    }
    for (int scancode = 0; state != nullptr && scancode < count; ++scancode) {
        if (!state[scancode]) {
            continue;
        }
        const std::uint16_t key = keyOfScancode(static_cast<std::uint32_t>(scancode));
        if (key != 0 && key < seen.size() && !seen[key]) {
            seen[key] = true;
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace VRA::Platform::Sdl3::Detail
