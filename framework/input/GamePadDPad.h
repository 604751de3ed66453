#pragma once

#include "framework/input/ButtonState.h"
#include "framework/input/Buttons.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Microsoft::Xna::Framework::Input {

class GamePadDPad {
public:
    constexpr GamePadDPad() = default;
    constexpr GamePadDPad(ButtonState up, ButtonState down, ButtonState left, ButtonState right)
        : down_(down), left_(left), right_(right), up_(up)
    {
    }

    static GamePadDPad FromButtonArray(std::initializer_list<Buttons> buttons);

    ButtonState getUpProperty() const { return up_; }
    ButtonState getDownProperty() const { return down_; }
    ButtonState getLeftProperty() const { return left_; }
    ButtonState getRightProperty() const { return right_; }

    // The pressed directions as the DPad bits of Buttons.
    Buttons PressedButtons() const;

    constexpr bool Equals(const GamePadDPad& other) const
    {
        return down_ == other.down_ && left_ == other.left_ && right_ == other.right_ && up_ == other.up_;
    }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    ButtonState down_ = ButtonState::Released;
    ButtonState left_ = ButtonState::Released;
    ButtonState right_ = ButtonState::Released;
    ButtonState up_ = ButtonState::Released;
};

constexpr bool operator==(const GamePadDPad& a, const GamePadDPad& b) { return a.Equals(b); }
constexpr bool operator!=(const GamePadDPad& a, const GamePadDPad& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
