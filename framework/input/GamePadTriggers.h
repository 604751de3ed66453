#pragma once

#include "framework/input/GamePadDeadZone.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Input {

// Left and right trigger, each in 0 ... 1.
class GamePadTriggers {
public:
    GamePadTriggers() = default;
    GamePadTriggers(float left, float right);
    // Applies the classic controller's trigger dead zone of 30 out of 255
    // (none for GamePadDeadZone::None).
    GamePadTriggers(float left, float right, GamePadDeadZone deadZone);

    float getLeftProperty() const { return left_; }
    float getRightProperty() const { return right_; }

    bool Equals(const GamePadTriggers& other) const { return left_ == other.left_ && right_ == other.right_; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    float left_ = 0.0f;
    float right_ = 0.0f;
};

inline bool operator==(const GamePadTriggers& a, const GamePadTriggers& b) { return a.Equals(b); }
inline bool operator!=(const GamePadTriggers& a, const GamePadTriggers& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
