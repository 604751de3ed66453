#pragma once

#include "framework/input/GestureType.h"
#include "framework/math/Vector2.h"
#include "runtime/TimeSpan.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Input::Touch {

// One recognised gesture; finger ids are -1 when none took part.
class GestureSample {
public:
    GestureSample() = default;
    GestureSample(GestureType gestureType, System::TimeSpan timestamp, Vector2 position, Vector2 position2,
        Vector2 delta, Vector2 delta2);
    GestureSample(GestureType gestureType, System::TimeSpan timestamp, Vector2 position, Vector2 position2,
        Vector2 delta, Vector2 delta2, std::int32_t fingerId, std::int32_t fingerId2);

    GestureType getGestureTypeProperty() const { return gestureType_; }
    const System::TimeSpan& getTimestampProperty() const { return timestamp_; }
    const Vector2& getPositionProperty() const { return position_; }
    const Vector2& getPosition2Property() const { return position2_; }
    const Vector2& getDeltaProperty() const { return delta_; }
    const Vector2& getDelta2Property() const { return delta2_; }
    std::int32_t getFingerIdEXTProperty() const { return fingerId_; }
    std::int32_t getFingerId2EXTProperty() const { return fingerId2_; }

private:
    GestureType gestureType_ = GestureType::None;
    System::TimeSpan timestamp_;
    Vector2 position_ = Vector2::Zero;
    Vector2 position2_ = Vector2::Zero;
    Vector2 delta_ = Vector2::Zero;
    Vector2 delta2_ = Vector2::Zero;
    std::int32_t fingerId_ = -1;
    std::int32_t fingerId2_ = -1;
};

}  // namespace Microsoft::Xna::Framework::Input::Touch
