#include "framework/input/GestureSample.h"

namespace Microsoft::Xna::Framework::Input::Touch {

GestureSample::GestureSample(GestureType gestureType, System::TimeSpan timestamp, Vector2 position, Vector2 position2,
    Vector2 delta, Vector2 delta2)
    : GestureSample(gestureType, timestamp, position, position2, delta, delta2, -1, -1)
{
}

GestureSample::GestureSample(GestureType gestureType, System::TimeSpan timestamp, Vector2 position, Vector2 position2,
    Vector2 delta, Vector2 delta2, std::int32_t fingerId, std::int32_t fingerId2)
    : gestureType_(gestureType),
      timestamp_(timestamp),
      position_(position),
      position2_(position2),
      delta_(delta),
      delta2_(delta2),
      fingerId_(fingerId),
      fingerId2_(fingerId2)
{
}

}  // namespace Microsoft::Xna::Framework::Input::Touch
