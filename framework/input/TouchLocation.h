#pragma once

#include "framework/input/TouchLocationState.h"
#include "framework/math/Vector2.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Input::Touch {

// One finger at one moment, with where it was at the previous update.
class TouchLocation {
public:
    TouchLocation() = default;
    TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position);
    TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position,
        TouchLocationState previousState, const Vector2& previousPosition);
    TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position, float pressure);
    TouchLocation(std::int32_t id, TouchLocationState state, const Vector2& position,
        TouchLocationState previousState, const Vector2& previousPosition, float pressure);

    std::int32_t getIdProperty() const { return id_; }
    TouchLocationState getStateProperty() const { return state_; }
    const Vector2& getPositionProperty() const { return position_; }
    float getPressureEXT() const { return pressure_; }

    // False, with Id -1, when the touch has no previous state.
    bool TryGetPreviousLocation(TouchLocation& previous) const;

    // Compares Id and both positions only; operator== also compares the states.
    bool Equals(const TouchLocation& other) const;
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    friend bool operator==(const TouchLocation& a, const TouchLocation& b);

private:
    std::int32_t id_ = 0;
    TouchLocationState state_ = TouchLocationState::Invalid;
    Vector2 position_ = Vector2::Zero;
    TouchLocationState previousState_ = TouchLocationState::Invalid;
    Vector2 previousPosition_ = Vector2::Zero;
    float pressure_ = 0.0f;
};

inline bool operator!=(const TouchLocation& a, const TouchLocation& b) { return !(a == b); }

}  // namespace Microsoft::Xna::Framework::Input::Touch
