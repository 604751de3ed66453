#pragma once

#include "framework/input/GestureState.h"
#include "framework/math/Vector2.h"

#include <cstdint>

namespace VRA::Internal::Input {

// Follows the fingers and queues the enabled XNA gestures on TouchPanel.
// Positions arrive already scaled to the touch display size.
class GestureDetector {
public:
    GestureDetector() = delete;

    using Vector2 = Microsoft::Xna::Framework::Vector2;

    static constexpr float TapDistance = 35.0f;
    static constexpr std::int64_t DoubleTapNanoseconds = 300'000'000;
    static constexpr std::int64_t TapHoldNanoseconds = 999'999'999;
    static constexpr float FlickSpeed = 100.0f;
    static constexpr float VelocitySmoothing = 0.45f;
    static constexpr float IntervalOffsetSeconds = 0.001f;
    static constexpr std::int64_t TestClockStart = 3'600'000'000'000;

    static void OnPressed(std::int32_t id, Vector2 position);
    static void OnMoved(std::int32_t id, Vector2 position, Vector2 delta);
    static void OnReleased(std::int32_t id, Vector2 position);
    static void OnUpdate();

    static GestureState CurrentStateForTests();
    static void ResetForTests();
    static void EnableTestClock();
    // The test clock keeps its value.
    static void DisableTestClock();
    static void AdvanceTestClockMilliseconds(std::int32_t milliseconds);
};

}  // namespace VRA::Internal::Input
