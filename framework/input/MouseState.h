#pragma once

#include "framework/input/ButtonState.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Input {

// The mouse at one moment. Wheel values are running totals, 120 per notch.
class MouseState {
public:
    MouseState() = default;
    MouseState(std::int32_t x, std::int32_t y, std::int32_t scrollWheel, ButtonState leftButton,
        ButtonState middleButton, ButtonState rightButton, ButtonState xButton1, ButtonState xButton2);
    MouseState(std::int32_t x, std::int32_t y, std::int32_t scrollWheel, ButtonState leftButton,
        ButtonState middleButton, ButtonState rightButton, ButtonState xButton1, ButtonState xButton2,
        std::int32_t horizontalScrollWheel);

    std::int32_t getXProperty() const { return x_; }
    std::int32_t getYProperty() const { return y_; }
    ButtonState getLeftButtonProperty() const { return leftButton_; }
    ButtonState getRightButtonProperty() const { return rightButton_; }
    ButtonState getMiddleButtonProperty() const { return middleButton_; }
    ButtonState getXButton1Property() const { return xButton1_; }
    ButtonState getXButton2Property() const { return xButton2_; }
    std::int32_t getScrollWheelValueProperty() const { return scrollWheelValue_; }
    std::int32_t getHorizontalScrollWheelValueEXTProperty() const { return horizontalScrollWheelValue_; }

    // The horizontal wheel takes no part in equality, hash or text.
    bool Equals(const MouseState& other) const;
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    ButtonState leftButton_ = ButtonState::Released;
    ButtonState rightButton_ = ButtonState::Released;
    ButtonState middleButton_ = ButtonState::Released;
    ButtonState xButton1_ = ButtonState::Released;
    ButtonState xButton2_ = ButtonState::Released;
    std::int32_t scrollWheelValue_ = 0;
    std::int32_t horizontalScrollWheelValue_ = 0;
};

inline bool operator==(const MouseState& a, const MouseState& b) { return a.Equals(b); }
inline bool operator!=(const MouseState& a, const MouseState& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
