#include "framework/input/GamePadDPad.h"

#include "framework/input/GamePadHash.h"

namespace Microsoft::Xna::Framework::Input {

namespace {

ButtonState stateOf(Buttons all, Buttons direction)
{
    return (all & direction) == direction ? ButtonState::Pressed : ButtonState::Released;
}

}  // namespace

GamePadDPad GamePadDPad::FromButtonArray(std::initializer_list<Buttons> buttons)
{
    Buttons all = Buttons::None;
    for (const Buttons button : buttons) {
        all |= button;
    }
    return GamePadDPad(stateOf(all, Buttons::DPadUp), stateOf(all, Buttons::DPadDown), stateOf(all, Buttons::DPadLeft),
        stateOf(all, Buttons::DPadRight));
}

Buttons GamePadDPad::PressedButtons() const
{
    Buttons pressed = Buttons::None;
    if (up_ == ButtonState::Pressed) {
        pressed |= Buttons::DPadUp;
    }
    if (down_ == ButtonState::Pressed) {
        pressed |= Buttons::DPadDown;
    }
    if (left_ == ButtonState::Pressed) {
        pressed |= Buttons::DPadLeft;
    }
    if (right_ == ButtonState::Pressed) {
        pressed |= Buttons::DPadRight;
    }
    return pressed;
}

bool GamePadDPad::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<GamePadDPad>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t GamePadDPad::GetHashCode() const
{
    const auto hash = static_cast<std::uint32_t>(down_) ^ static_cast<std::uint32_t>(left_)
        ^ static_cast<std::uint32_t>(right_) ^ static_cast<std::uint32_t>(up_);
    return VRA::Internal::Input::NonZeroHash(hash);
}

std::string GamePadDPad::ToString() const
{
    std::string text;
    const auto append = [&text](ButtonState state, const char* name) {
        if (state == ButtonState::Pressed) {
            text += text.empty() ? "" : " ";
            text += name;
        }
    };
    append(up_, "Up");
    append(down_, "Down");
    append(left_, "Left");
    append(right_, "Right");
    return text.empty() ? "None" : text;
}

}  // namespace Microsoft::Xna::Framework::Input
