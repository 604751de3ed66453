#include "framework/input/SystemInputOwnership.h"

#include "framework/input/GamePad.h"
#include "framework/input/Keyboard.h"
#include "framework/input/Mouse.h"
#include "framework/platform/KeyboardGamepad.h"

#include <cstddef>
#include <iterator>

namespace VRA::Internal::Input {

namespace {

using Microsoft::Xna::Framework::PlayerIndex;
using Microsoft::Xna::Framework::Input::Buttons;
using Microsoft::Xna::Framework::Input::ButtonState;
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

std::uint32_t heldPadButtons(PlayerIndex player)
{
    const auto state = systemGamePadState(player);
    std::uint32_t held = 0;
    for (std::uint32_t bit = 0; bit < 32; ++bit) {
        if (state.IsButtonDown(static_cast<Buttons>(1u << bit))) {
            held |= 1u << bit;
        }
    }
    return held;
}

std::uint32_t heldMouseButtons()
{
    const auto mouse = systemMouseState();
    const ButtonState inMaskOrder[] = {mouse.getLeftButtonProperty(), mouse.getMiddleButtonProperty(),
        mouse.getRightButtonProperty(), mouse.getXButton1Property(), mouse.getXButton2Property()};
    std::uint32_t held = 0;
    for (std::uint32_t bit = 0; bit < std::size(inMaskOrder); ++bit) {
        if (inMaskOrder[bit] == ButtonState::Pressed) {
            held |= 1u << bit;
        }
    }
    return held;
}

HeldInput heldBySystemView()
{
    HeldInput held;
    for (const Keys key : systemKeyboardState().GetPressedKeys()) {
        held.keys.insert(key);
    }
    for (std::size_t player = 0; player < held.padButtons.size(); ++player) {
        held.padButtons[player] = heldPadButtons(static_cast<PlayerIndex>(player));
    }
    if (VRA::Platform::KeyboardGamepad::IsEnabled()) {
        held.padButtons[0] |= VRA::Platform::KeyboardGamepad::GetHeldButtons();
    }
    held.mouseButtons = heldMouseButtons();
    return held;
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

void setSystemOwnsInput(bool owns)
{
    changeSystemInputOwnership(owns, heldBySystemView);
}

void ResetSystemInputOwnershipForTests()
{
    state() = OwnershipState{};
}

}  // namespace VRA::Internal::Input
