#pragma once

#include "framework/platform/DisplayOrientation.h"
#include "framework/input/GestureSample.h"
#include "framework/input/GestureType.h"
#include "framework/input/TouchCollection.h"
#include "framework/input/TouchPanelCapabilities.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Input::Touch {

// The touches of the current frame, aged once per update, and the queue of
// recognised gestures. Touches arrive from the input bridge or through SetFinger.
class TouchPanel {
public:
    TouchPanel() = delete;

    static std::int32_t getDisplayWidthProperty();
    static void setDisplayWidthProperty(std::int32_t width);
    static std::int32_t getDisplayHeightProperty();
    static void setDisplayHeightProperty(std::int32_t height);
    static DisplayOrientation getDisplayOrientationProperty();
    static void setDisplayOrientationProperty(DisplayOrientation orientation);

    static GestureType getEnabledGesturesProperty();
    static void setEnabledGesturesProperty(GestureType gestures);
    static bool getIsGestureAvailableProperty();
    static GestureSample ReadGesture();
    // Dropped while input is suppressed.
    static void EnqueueGesture(const GestureSample& gesture);

    static bool getInputSuppressedEXT();
    static void setInputSuppressedEXT(bool suppressed);
    static bool getMouseTouchEmulationEnabledEXT();
    static void setMouseTouchEmulationEnabledEXT(bool enabled);
    static bool getTouchDeviceExistsProperty();
    static void setTouchDeviceExistsProperty(bool exists);
    static std::uint64_t getWindowHandleProperty();
    static void setWindowHandleProperty(std::uint64_t handle);

    static TouchPanelCapabilities GetCapabilities();
    static TouchCollection GetState();

    static void INTERNAL_setTouchState(
        std::int32_t id, TouchLocationState state, const Vector2& position, float pressure);
    // Normalized coordinates (0 to 1 across the window) to the gesture detector.
    static void INTERNAL_onTouchEvent(
        std::int32_t id, TouchLocationState state, float x, float y, float dx, float dy);
    // Drives finger slot 0 to 7 directly; id -1 lifts the finger.
    static void SetFinger(std::int32_t slot, std::int32_t id, const Vector2& position);
    static void Update();

    // Leaves input suppression as it is; the gesture detector resets separately.
    static void ResetForTests();
};

}  // namespace Microsoft::Xna::Framework::Input::Touch
