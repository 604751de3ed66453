#pragma once

#include "framework/input/GamePadDeadZone.h"
#include "framework/math/Vector2.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Input {

// Left and right stick, X to the right and Y upward, each component in -1 ... 1.
class GamePadThumbSticks {
public:
    GamePadThumbSticks() = default;
    GamePadThumbSticks(const Vector2& left, const Vector2& right);
    // Applies the classic controller's dead zones: 7849 for the left stick,
    // 8689 for the right, out of 32767.
    GamePadThumbSticks(const Vector2& left, const Vector2& right, GamePadDeadZone deadZone);

    void ApplySquareClamp();

    const Vector2& getLeftProperty() const { return left_; }
    const Vector2& getRightProperty() const { return right_; }

    bool Equals(const GamePadThumbSticks& other) const { return left_ == other.left_ && right_ == other.right_; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Vector2 left_ = Vector2::Zero;
    Vector2 right_ = Vector2::Zero;
};

inline bool operator==(const GamePadThumbSticks& a, const GamePadThumbSticks& b) { return a.Equals(b); }
inline bool operator!=(const GamePadThumbSticks& a, const GamePadThumbSticks& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
