#include "framework/input/TouchLocation.h"

namespace Microsoft::Xna::Framework::Input::Touch {

TouchLocation::TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position)
    : TouchLocation(id, state, position, TouchLocationState::Invalid, Vector2::Zero, 0.0f)
{
}

TouchLocation::TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position,
    TouchLocationState previousState, const Vector2& previousPosition)
    : TouchLocation(id, state, position, previousState, previousPosition, 0.0f)
{
}

TouchLocation::TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position, float pressure)
    : TouchLocation(id, state, position, TouchLocationState::Invalid, Vector2::Zero, pressure)
{
}

TouchLocation::TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position,
    TouchLocationState previousState, const Vector2& previousPosition, float pressure)
    : id_(id),
      state_(state),
      position_(position),
      previousState_(previousState),
      previousPosition_(previousPosition),
      pressure_(pressure)
{
}

bool TouchLocation::TryGetPreviousLocation(TouchLocation& previous) const
{
    if (previousState_ == TouchLocationState::Invalid) {
        previous = TouchLocation(-1, TouchLocationState::Invalid, Vector2::Zero);
        return false;
    }
    previous = TouchLocation(id_, previousState_, previousPosition_);
    return true;
}

bool TouchLocation::Equals(const TouchLocation& other) const
{
    return id_ == other.id_ && position_ == other.position_ && previousPosition_ == other.previousPosition_;
}

bool TouchLocation::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<TouchLocation>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t TouchLocation::GetHashCode() const
{
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(id_) + static_cast<std::uint32_t>(position_.GetHashCode()));
}

std::string TouchLocation::ToString() const
{
    return "{Position:" + position_.ToString() + "}";
}

bool operator==(const TouchLocation& a, const TouchLocation& b)
{
    return a.state_ == b.state_ && a.previousState_ == b.previousState_ && a.Equals(b);
}

}  // namespace Microsoft::Xna::Framework::Input::Touch
