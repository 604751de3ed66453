#include "framework/input/TouchPanel.h"

#include "framework/input/GestureDetector.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/FrameworkNotifications.h"
#include "framework/platform/IPlatformInputDevices.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

namespace Microsoft::Xna::Framework::Input::Touch {

namespace {

using VRA::Internal::Input::GestureDetector;

constexpr std::int32_t kSlotCount = 8;
constexpr const char* kGesturesNotEnabled =
    "This operation cannot be completed until TouchPanel.EnabledGestures is assigned.";

// One touch id as the input bridge reported it.
struct EventTouchLocationState {
    std::int32_t id = 0;
    TouchLocationState state = TouchLocationState::Invalid;
    Vector2 position = Vector2::Zero;
    bool released = false;
    TouchLocationState previousState = TouchLocationState::Invalid;
    Vector2 previousPosition = Vector2::Zero;
    float pressure = 0.0f;
};

struct TouchPanelState {
    std::array<TouchLocation, kSlotCount> touches{};
    std::array<TouchLocation, kSlotCount> previousTouches{};
    std::map<std::int32_t, EventTouchLocationState> eventTouches;
    std::vector<TouchLocation> validTouches;
    std::deque<GestureSample> gestures;
    std::int32_t displayWidth = 0;
    std::int32_t displayHeight = 0;
    DisplayOrientation displayOrientation = DisplayOrientation::Default;
    GestureType enabledGestures = GestureType::None;
    bool haveGesturesBeenEnabled = false;
    bool inputSuppressed = false;
    bool mouseTouchEmulationEnabled = false;
    bool touchDeviceExists = false;
    std::uint64_t windowHandle = 0;
};

void updateWhileATouchDeviceExists()
{
    if (TouchPanel::getTouchDeviceExistsProperty()) {
        TouchPanel::Update();
    }
}

bool installFrameUpdate()
{
    VRA::Internal::FrameworkNotifications::TouchPanels = &updateWhileATouchDeviceExists;
    return true;
}

TouchPanelState& panel()
{
    static TouchPanelState state;
    static const bool frameUpdateInstalled = installFrameUpdate();
    (void)frameUpdateInstalled;
    return state;
}

// Ties go to the even neighbour.
float roundHalfToEven(float value)
{
    return std::nearbyint(value);
}

TouchLocation locationOf(const EventTouchLocationState& record)
{
    if (record.previousState == TouchLocationState::Invalid) {
        return TouchLocation(record.id, record.state, record.position, record.pressure);
    }
    return TouchLocation(
        record.id, record.state, record.position, record.previousState, record.previousPosition, record.pressure);
}

}  // namespace

std::int32_t TouchPanel::getDisplayWidthProperty()
{
    return panel().displayWidth;
}

void TouchPanel::setDisplayWidthProperty(std::int32_t width)
{
    panel().displayWidth = width;
}

std::int32_t TouchPanel::getDisplayHeightProperty()
{
    return panel().displayHeight;
}

void TouchPanel::setDisplayHeightProperty(std::int32_t height)
{
    panel().displayHeight = height;
}

DisplayOrientation TouchPanel::getDisplayOrientationProperty()
{
    return panel().displayOrientation;
}

void TouchPanel::setDisplayOrientationProperty(DisplayOrientation orientation)
{
    switch (orientation) {
    case DisplayOrientation::Default:
    case DisplayOrientation::LandscapeLeft:
    case DisplayOrientation::LandscapeRight:
    case DisplayOrientation::Portrait:
        panel().displayOrientation = orientation;
        return;
    }
    throw System::ArgumentException("The specified DisplayOrientation is invalid.");
}

GestureType TouchPanel::getEnabledGesturesProperty()
{
    return panel().enabledGestures;
}

void TouchPanel::setEnabledGesturesProperty(GestureType gestures)
{
    if (static_cast<std::uint32_t>(gestures) >= 1024) {
        throw System::ArgumentException("EnabledGestures");
    }
    panel().enabledGestures = gestures;
    panel().haveGesturesBeenEnabled = true;
}

bool TouchPanel::getIsGestureAvailableProperty()
{
    if (!panel().haveGesturesBeenEnabled) {
        throw System::InvalidOperationException(kGesturesNotEnabled);
    }
    return !panel().gestures.empty();
}

GestureSample TouchPanel::ReadGesture()
{
    auto& state = panel();
    if (!state.haveGesturesBeenEnabled) {
        throw System::InvalidOperationException(kGesturesNotEnabled);
    }
    if (state.gestures.empty()) {
        throw System::InvalidOperationException("No gestures are available at this time.  TouchPanel.ReadGesture "
                                                "should only be called when TouchPanel.IsGestureAvailable is true.");
    }
    GestureSample oldest = state.gestures.front();
    state.gestures.pop_front();
    return oldest;
}

void TouchPanel::EnqueueGesture(const GestureSample& gesture)
{
    if (!panel().inputSuppressed) {
        panel().gestures.push_back(gesture);
    }
}

bool TouchPanel::getInputSuppressedEXT()
{
    return panel().inputSuppressed;
}

void TouchPanel::setInputSuppressedEXT(bool suppressed)
{
    panel().inputSuppressed = suppressed;
    if (suppressed) {
        panel().gestures.clear();
    }
}

bool TouchPanel::getMouseTouchEmulationEnabledEXT()
{
    return panel().mouseTouchEmulationEnabled;
}

void TouchPanel::setMouseTouchEmulationEnabledEXT(bool enabled)
{
    panel().mouseTouchEmulationEnabled = enabled;
}

bool TouchPanel::getTouchDeviceExistsProperty()
{
    return panel().touchDeviceExists;
}

void TouchPanel::setTouchDeviceExistsProperty(bool exists)
{
    panel().touchDeviceExists = exists;
}

std::uint64_t TouchPanel::getWindowHandleProperty()
{
    return panel().windowHandle;
}

void TouchPanel::setWindowHandleProperty(std::uint64_t handle)
{
    panel().windowHandle = handle;
}

TouchPanelCapabilities TouchPanel::GetCapabilities()
{
    const auto* devices = VRA::Platform::GetCurrentPlatform()->GetInputDevices();
    const bool connected = (devices != nullptr && devices->HasDevice(VRA::Platform::InputDeviceKind::Touch))
        || panel().touchDeviceExists || !panel().eventTouches.empty();
    return connected ? TouchPanelCapabilities(true, 4) : TouchPanelCapabilities();
}

TouchCollection TouchPanel::GetState()
{
    auto& state = panel();
    state.validTouches.clear();
    if (!state.inputSuppressed) {
        for (const TouchLocation& slot : state.touches) {
            if (slot.getStateProperty() != TouchLocationState::Invalid) {
                state.validTouches.push_back(slot);
            }
        }
        if (state.validTouches.empty()) {
            for (const auto& [id, record] : state.eventTouches) {
                if (state.validTouches.size() == TouchCollection::MaximumTouches) {
                    break;
                }
                state.validTouches.push_back(locationOf(record));
            }
        }
    }
    return TouchCollection(state.validTouches, state.touchDeviceExists);
}

void TouchPanel::INTERNAL_setTouchState(
    std::int32_t id, TouchLocationState state, const Vector2& position, float pressure)
{
    EventTouchLocationState& record = panel().eventTouches[id];
    record.id = id;
    record.state = state;
    record.position = position;
    record.pressure = pressure;
    record.released = state == TouchLocationState::Released;
}

void TouchPanel::INTERNAL_onTouchEvent(
    std::int32_t id, TouchLocationState state, float x, float y, float dx, float dy)
{
    const auto& panelState = panel();
    if (panelState.displayWidth < 1 || panelState.displayHeight < 1) {
        return;
    }
    const auto width = static_cast<float>(panelState.displayWidth);
    const auto height = static_cast<float>(panelState.displayHeight);
    const Vector2 position(roundHalfToEven(x * width), roundHalfToEven(y * height));
    const Vector2 delta(roundHalfToEven(dx * width), roundHalfToEven(dy * height));
    switch (state) {
    case TouchLocationState::Pressed:
        GestureDetector::OnPressed(id, position);
        break;
    case TouchLocationState::Moved:
        GestureDetector::OnMoved(id, position, delta);
        break;
    case TouchLocationState::Released:
        GestureDetector::OnReleased(id, position);
        break;
    case TouchLocationState::Invalid:
        break;
    }
}

void TouchPanel::SetFinger(std::int32_t slot, std::int32_t id, const Vector2& position)
{
    if (static_cast<std::uint32_t>(slot) >= kSlotCount) {
        throw System::ArgumentOutOfRangeException("index");
    }
    auto& state = panel();
    const TouchLocation previous = state.previousTouches[static_cast<std::size_t>(slot)];
    TouchLocation& current = state.touches[static_cast<std::size_t>(slot)];
    const TouchLocationState previousState = previous.getStateProperty();
    if (id == -1) {
        if (previousState != TouchLocationState::Invalid && previousState != TouchLocationState::Released) {
            current = TouchLocation(previous.getIdProperty(), TouchLocationState::Released,
                previous.getPositionProperty(), previousState, previous.getPositionProperty());
            INTERNAL_setTouchState(
                previous.getIdProperty(), TouchLocationState::Released, previous.getPositionProperty(), 0.0f);
        } else {
            current = TouchLocation(-1, TouchLocationState::Invalid, Vector2::Zero);
        }
        return;
    }
    if (previousState != TouchLocationState::Invalid) {
        current = TouchLocation(id, TouchLocationState::Moved, position, previousState, previous.getPositionProperty());
    } else {
        current = TouchLocation(id, TouchLocationState::Pressed, position);
    }
    INTERNAL_setTouchState(id, current.getStateProperty(), position, 0.0f);
    state.touchDeviceExists = true;
}

void TouchPanel::Update()
{
    auto& state = panel();
    state.previousTouches = state.touches;
    for (auto it = state.eventTouches.begin(); it != state.eventTouches.end();) {
        EventTouchLocationState& record = it->second;
        record.previousPosition = record.position;
        record.previousState = record.state;
        if (record.released) {
            it = state.eventTouches.erase(it);
            continue;
        }
        if (record.state == TouchLocationState::Pressed) {
            record.state = TouchLocationState::Moved;
        }
        ++it;
    }
    GestureDetector::OnUpdate();
}

void TouchPanel::ResetForTests()
{
    const bool suppressed = panel().inputSuppressed;
    panel() = TouchPanelState{};
    panel().inputSuppressed = suppressed;
}

}  // namespace Microsoft::Xna::Framework::Input::Touch
