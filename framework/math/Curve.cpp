#include "framework/math/Curve.h"

#include "runtime/ArgumentOutOfRangeException.h"

#include <climits>
#include <cmath>
#include <limits>

namespace Microsoft::Xna::Framework {

namespace {

// The smallest positive single; a span at or below it is treated as empty.
constexpr float SmallestSpan = 1.4e-45f;
constexpr float TangentTolerance = 1.1920929e-7f;

// Truncation toward zero; a NaN or a value outside the int range gives INT_MIN
// rather than undefined behaviour.
int TruncateToInt(float value)
{
    if (!(value >= -2147483648.0f && value < 2147483648.0f)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Cubic Hermite from prev to next. Unlike MathHelper::Hermite it stays in
// single precision throughout; stored curves replay to the same bits.
float EvaluateSegment(const CurveKey& prev, const CurveKey& next, float position)
{
    const double distance = double(next.getPositionProperty()) - double(prev.getPositionProperty());
    float t = 0.0f;
    if (distance > 1e-10) {
        t = static_cast<float>((double(position) - double(prev.getPositionProperty())) / distance);
    }
    if (prev.getContinuityProperty() == CurveContinuity::Step) {
        return t < 1.0f ? prev.getValueProperty() : next.getValueProperty();
    }
    const float squared = t * t;
    const float cubed = t * squared;
    const float h1 = (2.0f * cubed - 3.0f * squared) + 1.0f;
    const float h2 = 3.0f * squared - 2.0f * cubed;
    const float h3 = (cubed - 2.0f * squared) + t;
    const float h4 = cubed - squared;
    return ((h1 * prev.getValueProperty() + h2 * next.getValueProperty()) + h3 * prev.getTangentOutProperty())
        + h4 * next.getTangentInProperty();
}

// One tangent of a key: `difference` is the step to the neighbour on this
// side, `reach` the distance to it; rise and run span both neighbours. An
// unknown type keeps the current tangent.
float DeriveTangent(CurveTangent type, float current, float difference, float reach, float rise, float run)
{
    switch (type) {
    case CurveTangent::Flat:
        return 0.0f;
    case CurveTangent::Linear:
        return difference;
    case CurveTangent::Smooth:
        return std::fabs(rise) < TangentTolerance ? 0.0f : (reach * rise) / run;
    }
    return current;
}

}  // namespace

float Curve::Evaluate(float position) const
{
    const int count = keys.getCountProperty();
    if (count == 0) {
        return 0.0f;
    }
    const CurveKey& first = keys[0];
    if (count == 1) {
        return first.getValueProperty();
    }
    const CurveKey& last = keys[count - 1];
    if (first.getPositionProperty() > position) {
        if (preLoop == CurveLoopType::Constant) {
            return first.getValueProperty();
        }
        if (preLoop == CurveLoopType::Linear) {
            return first.getValueProperty()
                - (first.getPositionProperty() - position) * first.getTangentInProperty();
        }
        return EvaluateLoop(preLoop, position);
    }
    if (position > last.getPositionProperty()) {
        if (postLoop == CurveLoopType::Constant) {
            return last.getValueProperty();
        }
        if (postLoop == CurveLoopType::Linear) {
            return (position - last.getPositionProperty()) * last.getTangentOutProperty() + last.getValueProperty();
        }
        return EvaluateLoop(postLoop, position);
    }
    return GetCurvePosition(position);
}

// The repeating loop types fold the position back into the key range; any
// other value evaluates the position as it is.
float Curve::EvaluateLoop(CurveLoopType loop, float position) const
{
    if (loop != CurveLoopType::Cycle && loop != CurveLoopType::CycleOffset && loop != CurveLoopType::Oscillate) {
        return GetCurvePosition(position);
    }
    const CurveKey& first = keys[0];
    const CurveKey& last = keys[keys.getCountProperty() - 1];
    const float span = last.getPositionProperty() - first.getPositionProperty();
    const int cycle = GetNumberOfCycle(position);
    const auto cycles = static_cast<float>(cycle);
    const float offset = position - (cycles * span + first.getPositionProperty());
    if (loop == CurveLoopType::Oscillate && cycle % 2 != 0) {
        return GetCurvePosition(last.getPositionProperty() - offset);
    }
    const float folded = GetCurvePosition(offset + first.getPositionProperty());
    if (loop == CurveLoopType::CycleOffset) {
        return (last.getValueProperty() - first.getValueProperty()) * cycles + folded;
    }
    return folded;
}

int Curve::GetNumberOfCycle(float position) const
{
    const int count = keys.getCountProperty();
    if (count == 0) {
        return 0;
    }
    const float start = keys[0].getPositionProperty();
    const float span = keys[count - 1].getPositionProperty() - start;
    float cycles = span > SmallestSpan ? (position - start) * (1.0f / span) : (position - start) * 0.0f;
    if (cycles < 0.0f) {
        cycles = cycles - 1.0f;
    }
    return TruncateToInt(cycles);
}

// Positions outside the key range arrive here only through the rounding of
// the cycle arithmetic or an unknown loop type; they take the nearest end
// key's value instead of extrapolating the end segment.
float Curve::GetCurvePosition(float position) const
{
    const int count = keys.getCountProperty();
    if (count == 0) {
        return 0.0f;
    }
    if (std::isnan(position)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const CurveKey* prev = &keys[0];
    if (position < prev->getPositionProperty()) {
        return prev->getValueProperty();
    }
    for (int i = 1; i < count; ++i) {
        const CurveKey& next = keys[i];
        if (next.getPositionProperty() >= position) {
            return EvaluateSegment(*prev, next, position);
        }
        prev = &next;
    }
    return prev->getValueProperty();
}

void Curve::ComputeTangent(int keyIndex, CurveTangent tangentInType, CurveTangent tangentOutType)
{
    const int count = keys.getCountProperty();
    if (keyIndex < 0 || keyIndex >= count) {
        throw System::ArgumentOutOfRangeException("keyIndex", "Curve keyIndex is out of range");
    }
    CurveKey& key = keys[keyIndex];
    const float position = key.getPositionProperty();
    const float value = key.getValueProperty();
    const CurveKey& previous = keyIndex > 0 ? keys[keyIndex - 1] : key;
    const CurveKey& following = keyIndex + 1 < count ? keys[keyIndex + 1] : key;
    const float previousPosition = previous.getPositionProperty();
    const float previousValue = previous.getValueProperty();
    const float nextPosition = following.getPositionProperty();
    const float nextValue = following.getValueProperty();

    const float rise = nextValue - previousValue;
    const float run = nextPosition - previousPosition;
    const float reachBack = std::fabs(previousPosition - position);
    const float reachAhead = std::fabs(nextPosition - position);
    key.setTangentInProperty(
        DeriveTangent(tangentInType, key.getTangentInProperty(), value - previousValue, reachBack, rise, run));
    key.setTangentOutProperty(
        DeriveTangent(tangentOutType, key.getTangentOutProperty(), nextValue - value, reachAhead, rise, run));
}

void Curve::ComputeTangents(CurveTangent tangentInType, CurveTangent tangentOutType)
{
    for (int i = 0; i < keys.getCountProperty(); ++i) {
        ComputeTangent(i, tangentInType, tangentOutType);
    }
}

}  // namespace Microsoft::Xna::Framework
