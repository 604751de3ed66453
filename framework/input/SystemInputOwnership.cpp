#include "framework/input/SystemInputOwnership.h"

#include <cstddef>

namespace VRA::Internal::Input {

namespace {

using Microsoft::Xna::Framework::Input::Keys;

struct OwnershipState {
    bool owns = false;
    std::unordered_set<Keys> maskedKeys;
    std::array<std::uint32_t, 4> maskedButtons{};
    std::uint32_t maskedMouse = 0;
};

OwnershipState& state()
{
    static OwnershipState ownership;
    return ownership;
}

// Hides the latched bits and lets go of those no longer held.
std::uint32_t filterLatchedBits(std::uint32_t held, std::uint32_t& latched)
{
    latched &= held;
    return held & ~latched;
}

}  // namespace

bool systemOwnsInput()
{
    return state().owns;
}

std::uint32_t filterGameButtons(int player, std::uint32_t buttons)
{
    const auto index = static_cast<std::uint32_t>(player);
    if (index > 3) {
        return buttons;
    }
    if (state().owns) {
        return 0;
    }
    return filterLatchedBits(buttons, state().maskedButtons[index]);
}

std::uint32_t filterGameMouseButtons(std::uint32_t buttons)
{
    if (state().owns) {
        return 0;
    }
    return filterLatchedBits(buttons, state().maskedMouse);
}

void filterGameKeys(std::unordered_set<Keys>& keys)
{
    if (state().owns) {
        keys.clear();
        return;
    }
    auto& masked = state().maskedKeys;
    std::erase_if(masked, [&keys](Keys key) { return !keys.contains(key); });
    std::erase_if(keys, [&masked](Keys key) { return masked.contains(key); });
}

void changeSystemInputOwnership(bool owns, const std::function<HeldInput()>& heldNow)
{
    OwnershipState& ownership = state();
    if (ownership.owns && !owns) {
        HeldInput held = heldNow();
        ownership.maskedKeys = std::move(held.keys);
        ownership.maskedButtons = held.padButtons;
        ownership.maskedMouse = held.mouseButtons;
    }
    ownership.owns = owns;
}

void ResetSystemInputOwnershipForTests()
{
    state() = OwnershipState{};
}

}  // namespace VRA::Internal::Input
