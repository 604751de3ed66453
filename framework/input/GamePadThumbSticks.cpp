#include "framework/input/GamePadThumbSticks.h"

#include "framework/input/GamePadAxes.h"
#include "framework/input/GamePadHash.h"

#include <algorithm>
#include <cmath>

namespace Microsoft::Xna::Framework::Input {

namespace {

using namespace VRA::Internal::Input;

Vector2 squareClamp(const Vector2& stick)
{
    return Vector2::Max(Vector2::Min(stick, Vector2::One), -Vector2::One);
}

float independentAxis(float units, float deadZone)
{
    if (units < -deadZone) {
        return ClampUnit((units + deadZone) / (StickRange - deadZone));
    }
    if (units > deadZone) {
        return ClampUnit((units - deadZone) / (StickRange - deadZone));
    }
    return 0.0f;
}

float unscaledAxis(float units)
{
    if (units == 0.0f || std::isnan(units)) {
        return 0.0f;
    }
    return ClampUnit(units / StickRange);
}

Vector2 circular(float x, float y, float deadZone)
{
    const auto magnitude = static_cast<float>(std::sqrt(double(x) * double(x) + double(y) * double(y)));
    float scale = 0.0f;
    if (magnitude > deadZone) {
        scale = std::min((magnitude - deadZone) / (StickRange - deadZone), 1.0f) / magnitude;
    }
    return {ClampUnit(x * scale), ClampUnit(y * scale)};
}

Vector2 applyDeadZone(const Vector2& stick, GamePadDeadZone zone, float deadZone)
{
    const float x = ToStickUnits(ClampUnit(stick.X));
    const float y = ToStickUnits(ClampUnit(stick.Y));
    switch (zone) {
    case GamePadDeadZone::IndependentAxes:
        return {independentAxis(x, deadZone), independentAxis(y, deadZone)};
    case GamePadDeadZone::Circular:
        return circular(x, y, deadZone);
    default:
        return {unscaledAxis(x), unscaledAxis(y)};
    }
}

}  // namespace

GamePadThumbSticks::GamePadThumbSticks(const Vector2& left, const Vector2& right)
    : left_(squareClamp(left)), right_(squareClamp(right))
{
}

GamePadThumbSticks::GamePadThumbSticks(const Vector2& left, const Vector2& right, GamePadDeadZone deadZone)
    : left_(applyDeadZone(left, deadZone, LeftStickDeadZone)),
      right_(applyDeadZone(right, deadZone, RightStickDeadZone))
{
}

void GamePadThumbSticks::ApplySquareClamp()
{
    left_ = squareClamp(left_);
    right_ = squareClamp(right_);
}

bool GamePadThumbSticks::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<GamePadThumbSticks>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t GamePadThumbSticks::GetHashCode() const
{
    return NonZeroHash(XorFloatBits({left_.X, left_.Y, right_.X, right_.Y}));
}

std::string GamePadThumbSticks::ToString() const
{
    return "{Left:" + left_.ToString() + " Right:" + right_.ToString() + "}";
}

}  // namespace Microsoft::Xna::Framework::Input
