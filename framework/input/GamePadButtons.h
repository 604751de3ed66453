#pragma once

#include "framework/input/ButtonState.h"
#include "framework/input/Buttons.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Microsoft::Xna::Framework::Input {

// The face, shoulder, stick, menu and extension buttons held; never the
// direction pad or the buttons derived from sticks and triggers.
class GamePadButtons {
public:
    static constexpr std::uint32_t Mask = 0x1FFFF0;

    constexpr GamePadButtons() = default;
    constexpr explicit GamePadButtons(Buttons buttons) : buttons_(buttons & static_cast<Buttons>(Mask)) {}

    static Buttons FromButtonArray(std::initializer_list<Buttons> buttons);

    ButtonState getAProperty() const { return ButtonStateFromFlag(Buttons::A); }
    ButtonState getBProperty() const { return ButtonStateFromFlag(Buttons::B); }
    ButtonState getBackProperty() const { return ButtonStateFromFlag(Buttons::Back); }
    ButtonState getXProperty() const { return ButtonStateFromFlag(Buttons::X); }
    ButtonState getYProperty() const { return ButtonStateFromFlag(Buttons::Y); }
    ButtonState getStartProperty() const { return ButtonStateFromFlag(Buttons::Start); }
    ButtonState getLeftShoulderProperty() const { return ButtonStateFromFlag(Buttons::LeftShoulder); }
    ButtonState getLeftStickProperty() const { return ButtonStateFromFlag(Buttons::LeftStick); }
    ButtonState getRightShoulderProperty() const { return ButtonStateFromFlag(Buttons::RightShoulder); }
    ButtonState getRightStickProperty() const { return ButtonStateFromFlag(Buttons::RightStick); }
    ButtonState getBigButtonProperty() const { return ButtonStateFromFlag(Buttons::BigButton); }

    // The masked button bits.
    constexpr Buttons Value() const { return buttons_; }

    constexpr bool Equals(const GamePadButtons& other) const { return buttons_ == other.buttons_; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    ButtonState ButtonStateFromFlag(Buttons flag) const
    {
        return (buttons_ & flag) == flag ? ButtonState::Pressed : ButtonState::Released;
    }

    Buttons buttons_ = Buttons::None;
};

constexpr bool operator==(const GamePadButtons& a, const GamePadButtons& b) { return a.Equals(b); }
constexpr bool operator!=(const GamePadButtons& a, const GamePadButtons& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
