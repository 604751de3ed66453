#include "framework/input/GestureDetector.h"

#include "framework/input/TouchPanel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace VRA::Internal::Input {

namespace {

using Microsoft::Xna::Framework::Input::Touch::GestureSample;
using Microsoft::Xna::Framework::Input::Touch::GestureType;
using Microsoft::Xna::Framework::Input::Touch::TouchPanel;
using Vector2 = Microsoft::Xna::Framework::Vector2;

struct DetectorState {
    std::vector<std::int32_t> fingerIds;
    std::vector<std::pair<std::int32_t, Vector2>> fingerPositions;
    GestureState state = GestureState::Idle;
    std::int32_t activeFingerId = -1;
    Vector2 activeFingerPosition = Vector2::Zero;
    std::int32_t secondFingerId = -1;
    Vector2 secondFingerPosition = Vector2::Zero;
    Vector2 pressPosition = Vector2::Zero;
    std::int64_t eventTimestamp = 0;
    bool justDoubleTapped = false;
    Vector2 velocity = Vector2::Zero;
    Vector2 lastUpdatePosition = Vector2::Zero;
    std::int64_t updateTimestamp = 0;
    bool callBelatedPinchComplete = false;
    bool useTestClock = false;
    std::int64_t testNow = 0;
};

DetectorState& detector()
{
    static DetectorState state;
    return state;
}

std::int64_t now()
{
    if (detector().useTestClock) {
        return detector().testNow;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool enabled(GestureType gesture)
{
    return (TouchPanel::getEnabledGesturesProperty() & gesture) != GestureType::None;
}

float distance(Vector2 a, Vector2 b)
{
    return (a - b).Length();
}

struct Emission {
    Vector2 position = Vector2::Zero;
    Vector2 position2 = Vector2::Zero;
    Vector2 delta = Vector2::Zero;
    Vector2 delta2 = Vector2::Zero;
    std::int32_t fingerId = -1;
    std::int32_t fingerId2 = -1;
};

void emit(GestureType type, const Emission& values)
{
    const auto milliseconds = now() / 1'000'000;
    TouchPanel::EnqueueGesture(GestureSample(type, System::TimeSpan::FromTicks(milliseconds * 10'000), values.position,
        values.position2, values.delta, values.delta2, values.fingerId, values.fingerId2));
}

void setFingerPosition(std::int32_t id, Vector2 position)
{
    auto& positions = detector().fingerPositions;
    const auto found = std::find_if(
        positions.begin(), positions.end(), [id](const auto& entry) { return entry.first == id; });
    if (found != positions.end()) {
        found->second = position;
    } else {
        positions.emplace_back(id, position);
    }
}

bool isDragging(GestureState state)
{
    return state == GestureState::FreeDragging || state == GestureState::HorizontalDragging
        || state == GestureState::VerticalDragging;
}

void emitPinch(Vector2 delta, Vector2 delta2)
{
    const DetectorState& d = detector();
    emit(GestureType::Pinch,
        {d.activeFingerPosition, d.secondFingerPosition, delta, delta2, d.activeFingerId, d.secondFingerId});
}

// Starts a drag once the finger has left the tap distance.
void classifyDrag(Vector2 delta)
{
    DetectorState& d = detector();
    const float horizontal = std::fabs(delta.X);
    const float vertical = std::fabs(delta.Y);
    if (horizontal > vertical && enabled(GestureType::HorizontalDrag)) {
        d.state = GestureState::HorizontalDragging;
    } else if (vertical > horizontal && enabled(GestureType::VerticalDrag)) {
        d.state = GestureState::VerticalDragging;
    } else if (enabled(GestureType::FreeDrag)) {
        d.state = GestureState::FreeDragging;
    } else {
        d.state = GestureState::Idle;
    }
}

void continueDrag(std::int32_t id, Vector2 position, Vector2 delta)
{
    DetectorState& d = detector();
    switch (d.state) {
    case GestureState::HorizontalDragging:
        if (enabled(GestureType::HorizontalDrag)) {
            emit(GestureType::HorizontalDrag, {position, {}, {delta.X, 0.0f}, {}, id});
        } else {
            d.state = GestureState::Held;
        }
        break;
    case GestureState::VerticalDragging:
        if (enabled(GestureType::VerticalDrag)) {
            emit(GestureType::VerticalDrag, {position, {}, {0.0f, delta.Y}, {}, id});
        } else {
            d.state = GestureState::Held;
        }
        break;
    case GestureState::FreeDragging:
        if (enabled(GestureType::FreeDrag)) {
            emit(GestureType::FreeDrag, {position, {}, delta, {}, id});
        } else {
            d.state = GestureState::Held;
        }
        break;
    default:
        break;
    }
}

void releasePinchFinger(std::int32_t id)
{
    DetectorState& d = detector();
    if (id != d.activeFingerId && id != d.secondFingerId) {
        return;
    }
    if (enabled(GestureType::PinchComplete)) {
        emit(GestureType::PinchComplete, {{}, {}, {}, {}, d.activeFingerId, d.secondFingerId});
    }
    if (id == d.activeFingerId) {
        d.activeFingerId = d.secondFingerId;
        d.activeFingerPosition = d.secondFingerPosition;
    }
    d.secondFingerId = -1;
    const auto other = std::find_if(d.fingerIds.begin(), d.fingerIds.end(),
        [&d](std::int32_t finger) { return finger != d.activeFingerId; });
    if (other == d.fingerIds.end()) {
        d.state = GestureState::Held;
        return;
    }
    d.secondFingerId = *other;
    const auto known = std::find_if(d.fingerPositions.begin(), d.fingerPositions.end(),
        [&d](const auto& entry) { return entry.first == d.secondFingerId; });
    if (known != d.fingerPositions.end()) {
        d.secondFingerPosition = known->second;
    }
}

}  // namespace

void GestureDetector::OnPressed(std::int32_t id, Vector2 position)
{
    DetectorState& d = detector();
    d.fingerIds.push_back(id);
    setFingerPosition(id, position);
    if (d.state == GestureState::Pinching) {
        return;
    }
    if (d.activeFingerId != -1) {
        if (enabled(GestureType::Pinch)) {
            d.secondFingerId = id;
            d.secondFingerPosition = position;
            d.state = GestureState::Pinching;
        }
        return;
    }
    d.activeFingerId = id;
    d.activeFingerPosition = position;
    if (d.state == GestureState::TapPending && enabled(GestureType::DoubleTap)) {
        if (now() - d.eventTimestamp <= DoubleTapNanoseconds && distance(d.pressPosition, position) <= TapDistance) {
            emit(GestureType::DoubleTap, {position, {}, {}, {}, id});
            d.justDoubleTapped = true;
        }
    }
    d.pressPosition = position;
    d.state = GestureState::Pressed;
    d.eventTimestamp = now();
}

void GestureDetector::OnMoved(std::int32_t id, Vector2 position, Vector2 delta)
{
    DetectorState& d = detector();
    setFingerPosition(id, position);
    if (d.state == GestureState::Pinching) {
        if (id == d.activeFingerId) {
            d.activeFingerPosition = position;
            emitPinch(delta, Vector2::Zero);
        } else if (id == d.secondFingerId) {
            d.secondFingerPosition = position;
            emitPinch(Vector2::Zero, delta);
        }
        return;
    }
    if (d.activeFingerId == -1) {
        d.activeFingerId = id;
    } else if (d.activeFingerId != id) {
        return;
    }
    d.activeFingerPosition = position;
    if ((d.state == GestureState::Pressed || d.state == GestureState::Held)
        && distance(d.pressPosition, position) > TapDistance) {
        classifyDrag(delta);
        if (d.state == GestureState::Idle) {
            return;
        }
    }
    continueDrag(id, position, delta);
}

void GestureDetector::OnReleased(std::int32_t id, Vector2 position)
{
    DetectorState& d = detector();
    std::erase(d.fingerIds, id);
    std::erase_if(d.fingerPositions, [id](const auto& entry) { return entry.first == id; });
    if (d.state == GestureState::Pinching) {
        releasePinchFinger(id);
        return;
    }
    if (id == d.activeFingerId) {
        d.activeFingerId = -1;
    }
    if (!d.fingerIds.empty()) {
        return;
    }
    if (d.state == GestureState::Pressed && (enabled(GestureType::Tap) || enabled(GestureType::DoubleTap))) {
        if (now() - d.eventTimestamp <= TapHoldNanoseconds && !d.justDoubleTapped) {
            if (enabled(GestureType::Tap)) {
                emit(GestureType::Tap, {position, {}, {}, {}, id});
            }
            d.state = GestureState::TapPending;
        }
    }
    d.justDoubleTapped = false;
    if (enabled(GestureType::Flick)) {
        if (distance(d.pressPosition, position) > TapDistance && d.velocity.Length() >= FlickSpeed) {
            emit(GestureType::Flick, {{}, {}, d.velocity, {}, id});
        }
        d.updateTimestamp = 0;
        d.velocity = Vector2::Zero;
        d.lastUpdatePosition = Vector2::Zero;
    }
    if (enabled(GestureType::DragComplete) && isDragging(d.state)) {
        emit(GestureType::DragComplete, {{}, {}, {}, {}, id});
    }
    if (d.callBelatedPinchComplete && enabled(GestureType::PinchComplete)) {
        emit(GestureType::PinchComplete, {});
    }
    d.callBelatedPinchComplete = false;
    if (d.state != GestureState::TapPending) {
        d.state = GestureState::Idle;
    }
    d.eventTimestamp = now();
}

void GestureDetector::OnUpdate()
{
    DetectorState& d = detector();
    if (d.state == GestureState::Pinching) {
        if (!enabled(GestureType::Pinch)) {
            d.state = GestureState::Held;
            d.secondFingerId = -1;
            d.callBelatedPinchComplete = true;
        }
        return;
    }
    if (d.activeFingerId == -1) {
        return;
    }
    if (enabled(GestureType::Flick)) {
        if (d.updateTimestamp != 0) {
            const float seconds = static_cast<float>(now() - d.updateTimestamp) / 1.0e9f;
            const Vector2 measured
                = (d.activeFingerPosition - d.lastUpdatePosition) * (1.0f / (seconds + IntervalOffsetSeconds));
            d.velocity = d.velocity + (measured - d.velocity) * VelocitySmoothing;
        }
        d.lastUpdatePosition = d.activeFingerPosition;
        d.updateTimestamp = now();
    }
    if (enabled(GestureType::Hold) && d.state == GestureState::Pressed && now() - d.eventTimestamp > TapHoldNanoseconds) {
        emit(GestureType::Hold, {d.activeFingerPosition, {}, {}, {}, d.activeFingerId});
        d.state = GestureState::Held;
    }
}

GestureState GestureDetector::CurrentStateForTests()
{
    return detector().state;
}

void GestureDetector::ResetForTests()
{
    detector() = DetectorState{};
}

void GestureDetector::EnableTestClock()
{
    detector().useTestClock = true;
    detector().testNow = TestClockStart;
}

void GestureDetector::DisableTestClock()
{
    detector().useTestClock = false;
}

void GestureDetector::AdvanceTestClockMilliseconds(std::int32_t milliseconds)
{
    detector().testNow += static_cast<std::int64_t>(milliseconds) * 1'000'000;
}

}  // namespace VRA::Internal::Input
