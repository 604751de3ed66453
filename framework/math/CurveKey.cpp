#include "framework/math/CurveKey.h"

#include "framework/math/MathHash.h"
#include "framework/math/WrappingArithmetic.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

CurveKey::CurveKey(float position, float value) : CurveKey(position, value, 0.0f, 0.0f) {}

CurveKey::CurveKey(float position, float value, float tangentIn, float tangentOut)
    : CurveKey(position, value, tangentIn, tangentOut, CurveContinuity::Smooth)
{
}

CurveKey::CurveKey(float position, float value, float tangentIn, float tangentOut, CurveContinuity continuity)
    : position(position), value(value), tangentIn(tangentIn), tangentOut(tangentOut), continuity(continuity)
{
}

bool CurveKey::Equals(const CurveKey& other) const
{
    return *this == other;
}

bool CurveKey::Equals(const std::any& other) const
{
    const auto* key = std::any_cast<CurveKey>(&other);
    return key != nullptr && Equals(*key);
}

int CurveKey::CompareTo(const CurveKey& other) const
{
    if (std::isnan(position) || std::isnan(other.position)) {
        return 1;
    }
    if (position == other.position) {
        return 0;
    }
    return position > other.position ? 1 : -1;
}

std::int32_t CurveKey::GetHashCode() const
{
    using namespace VRA::Internal::Math;
    return WrapAdd(HashSingles({position, value, tangentIn, tangentOut}), static_cast<std::int32_t>(continuity));
}

bool operator==(const CurveKey& a, const CurveKey& b)
{
    return a.getPositionProperty() == b.getPositionProperty() && a.getValueProperty() == b.getValueProperty()
        && a.getTangentInProperty() == b.getTangentInProperty()
        && a.getTangentOutProperty() == b.getTangentOutProperty()
        && a.getContinuityProperty() == b.getContinuityProperty();
}

}  // namespace Microsoft::Xna::Framework
