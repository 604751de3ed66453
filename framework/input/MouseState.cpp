#include "framework/input/MouseState.h"

#include <utility>

namespace Microsoft::Xna::Framework::Input {

MouseState::MouseState(std::int32_t x, std::int32_t y, std::int32_t scrollWheel, ButtonState leftButton,
    ButtonState middleButton, ButtonState rightButton, ButtonState xButton1, ButtonState xButton2)
    : MouseState(x, y, scrollWheel, leftButton, middleButton, rightButton, xButton1, xButton2, 0)
{
}

MouseState::MouseState(std::int32_t x, std::int32_t y, std::int32_t scrollWheel, ButtonState leftButton,
    ButtonState middleButton, ButtonState rightButton, ButtonState xButton1, ButtonState xButton2,
    std::int32_t horizontalScrollWheel)
    : x_(x),
      y_(y),
      leftButton_(leftButton),
      rightButton_(rightButton),
      middleButton_(middleButton),
      xButton1_(xButton1),
      xButton2_(xButton2),
      scrollWheelValue_(scrollWheel),
      horizontalScrollWheelValue_(horizontalScrollWheel)
{
}

bool MouseState::Equals(const MouseState& other) const
{
    return x_ == other.x_ && y_ == other.y_ && leftButton_ == other.leftButton_ && rightButton_ == other.rightButton_
        && middleButton_ == other.middleButton_ && xButton1_ == other.xButton1_ && xButton2_ == other.xButton2_
        && scrollWheelValue_ == other.scrollWheelValue_;
}

bool MouseState::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<MouseState>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t MouseState::GetHashCode() const
{
    const std::uint32_t hash = static_cast<std::uint32_t>(x_) ^ static_cast<std::uint32_t>(y_)
        ^ static_cast<std::uint32_t>(leftButton_) ^ static_cast<std::uint32_t>(rightButton_)
        ^ static_cast<std::uint32_t>(middleButton_) ^ static_cast<std::uint32_t>(xButton1_)
        ^ static_cast<std::uint32_t>(xButton2_) ^ static_cast<std::uint32_t>(scrollWheelValue_);
    return static_cast<std::int32_t>(hash);
}

std::string MouseState::ToString() const
{
    const std::pair<ButtonState, const char*> buttons[] = {{leftButton_, "Left"}, {rightButton_, "Right"},
        {middleButton_, "Middle"}, {xButton1_, "XButton1"}, {xButton2_, "XButton2"}};
    std::string pressed;
    for (const auto& [state, name] : buttons) {
        if (state == ButtonState::Pressed) {
            pressed += pressed.empty() ? "" : " ";
            pressed += name;
        }
    }
    return "{X:" + std::to_string(x_) + " Y:" + std::to_string(y_) + " Buttons:" + (pressed.empty() ? "None" : pressed)
        + " Wheel:" + std::to_string(scrollWheelValue_) + "}";
}

}  // namespace Microsoft::Xna::Framework::Input
