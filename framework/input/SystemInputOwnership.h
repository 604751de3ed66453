#pragma once

#include "framework/input/Keys.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace VRA::Internal::Input {

// While the system's own interface owns input the game sees no keys or
// buttons; what is still held when input comes back stays hidden until released.
bool systemOwnsInput();

// Pad buttons of one player as Buttons bits; players above 3 pass unchanged.
std::uint32_t filterGameButtons(int player, std::uint32_t buttons);

// Bit 0 left, 1 middle, 2 right, 3 first extra, 4 second extra.
std::uint32_t filterGameMouseButtons(std::uint32_t buttons);

void filterGameKeys(std::unordered_set<Microsoft::Xna::Framework::Input::Keys>& keys);

// What the system's view still holds at the moment input goes back to the game.
struct HeldInput {
    std::unordered_set<Microsoft::Xna::Framework::Input::Keys> keys;
    std::array<std::uint32_t, 4> padButtons{};
    std::uint32_t mouseButtons = 0;
};

// Stores who owns input. Only giving input back to the game (owned, then not)
// asks `heldNow` and latches its answer; every other change only stores.
void changeSystemInputOwnership(bool owns, const std::function<HeldInput()>& heldNow);

// The system's interface calls this as its screens open (true) and close
// (false); giving input back latches the keys, pad buttons (the keyboard's
// emulated pad included) and mouse buttons the system's view still holds.
void setSystemOwnsInput(bool owns);

// Game owns input, nothing latched.
void ResetSystemInputOwnershipForTests();

}  // namespace VRA::Internal::Input
