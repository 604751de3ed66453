#pragma once

#include "framework/math/Vector2.h"

#include <cstdint>
#include <map>
#include <set>

namespace VRA::Internal::Input {

// What the input bridge remembers between platform events.
struct InputBridgeState {
    static constexpr std::uint64_t EmulatedMouseFingerId = ~std::uint64_t{0};

    // Text input is dropped while a Control+V paste is held.
    bool textInputSuppress = false;
    bool textInputPasteDown = false;
    // Wheel motion not yet added, in 1/120 notch.
    double wheelExactY = 0.0;
    double wheelExactX = 0.0;
    std::map<std::uint64_t, std::int32_t> touchIds;
    std::int32_t nextTouchId = 1;
    bool emulatedMouseTouchDown = false;
    Microsoft::Xna::Framework::Vector2 emulatedMouseTouchPosition = Microsoft::Xna::Framework::Vector2::Zero;
    // Joysticks whose connection was raised and whose disconnection was not yet.
    std::set<std::uint64_t> announcedJoysticks;
};

InputBridgeState& inputBridgeState();

}  // namespace VRA::Internal::Input
