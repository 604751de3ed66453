#include "framework/input/GamePadState.h"

#include "framework/input/GamePadAxes.h"

namespace Microsoft::Xna::Framework::Input {

namespace {

using namespace VRA::Internal::Input;

Buttons triggerButtons(const GamePadTriggers& triggers)
{
    Buttons pressed = Buttons::None;
    if (ToTriggerUnits(triggers.getLeftProperty()) > TriggerDeadZone) {
        pressed |= Buttons::LeftTrigger;
    }
    if (ToTriggerUnits(triggers.getRightProperty()) > TriggerDeadZone) {
        pressed |= Buttons::RightTrigger;
    }
    return pressed;
}

Buttons stickButtons(const GamePadThumbSticks& sticks)
{
    return GamePadState::StickToButtons(sticks.getLeftProperty(), Buttons::LeftThumbstickLeft,
               Buttons::LeftThumbstickRight, Buttons::LeftThumbstickUp, Buttons::LeftThumbstickDown,
               LeftStickDeadZone)
        | GamePadState::StickToButtons(sticks.getRightProperty(), Buttons::RightThumbstickLeft,
            Buttons::RightThumbstickRight, Buttons::RightThumbstickUp, Buttons::RightThumbstickDown,
            RightStickDeadZone);
}

}  // namespace

GamePadState::GamePadState(const GamePadThumbSticks& thumbSticks, const GamePadTriggers& triggers,
    const GamePadButtons& buttons, const GamePadDPad& dPad)
    : isConnected_(true),
      buttons_(buttons),
      dPad_(dPad),
      thumbSticks_(thumbSticks),
      triggers_(triggers),
      virtualButtons_(triggerButtons(triggers) | stickButtons(thumbSticks))
{
}

GamePadState::GamePadState(const Vector2& leftThumbStick, const Vector2& rightThumbStick, float leftTrigger,
    float rightTrigger, std::initializer_list<Buttons> buttons)
    : GamePadState(GamePadThumbSticks(leftThumbStick, rightThumbStick), GamePadTriggers(leftTrigger, rightTrigger),
        GamePadButtons(GamePadButtons::FromButtonArray(buttons)), GamePadDPad::FromButtonArray(buttons))
{
}

bool GamePadState::IsButtonDown(Buttons button) const
{
    const Buttons held = buttons_.Value() | dPad_.PressedButtons() | virtualButtons_;
    return (button & held) == button;
}

Buttons GamePadState::StickToButtons(
    const Vector2& stick, Buttons left, Buttons right, Buttons up, Buttons down, float threshold)
{
    const float x = ToStickUnits(stick.X);
    const float y = ToStickUnits(stick.Y);
    Buttons pressed = Buttons::None;
    if (x > threshold) {
        pressed |= right;
    }
    if (x < -threshold) {
        pressed |= left;
    }
    if (y > threshold) {
        pressed |= up;
    }
    if (y < -threshold) {
        pressed |= down;
    }
    return pressed;
}

bool GamePadState::Equals(const GamePadState& other) const
{
    return isConnected_ == other.isConnected_ && packetNumber_ == other.packetNumber_ && buttons_ == other.buttons_
        && dPad_ == other.dPad_ && thumbSticks_ == other.thumbSticks_ && triggers_ == other.triggers_;
}

bool GamePadState::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<GamePadState>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t GamePadState::GetHashCode() const
{
    const std::uint32_t hash = static_cast<std::uint32_t>(packetNumber_) ^ (isConnected_ ? 1u : 0u)
        ^ static_cast<std::uint32_t>(thumbSticks_.GetHashCode()) ^ static_cast<std::uint32_t>(triggers_.GetHashCode())
        ^ static_cast<std::uint32_t>(buttons_.GetHashCode()) ^ static_cast<std::uint32_t>(dPad_.GetHashCode());
    return static_cast<std::int32_t>(hash);
}

std::string GamePadState::ToString() const
{
    return isConnected_ ? "{IsConnected:True}" : "{IsConnected:False}";
}

}  // namespace Microsoft::Xna::Framework::Input
