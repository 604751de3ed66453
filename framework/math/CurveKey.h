#pragma once

#include "framework/math/CurveContinuity.h"
#include "runtime/IComparable.h"
#include "runtime/IEquatable.h"

#include <any>
#include <cstdint>

namespace Microsoft::Xna::Framework {

// One key of a curve. The position is fixed once the key exists, so a key held
// in a sorted collection can be edited in place without moving.
class CurveKey : public System::IEquatable<CurveKey>, public System::IComparable<CurveKey> {
public:
    CurveKey(float position, float value);
    CurveKey(float position, float value, float tangentIn, float tangentOut);
    CurveKey(float position, float value, float tangentIn, float tangentOut, CurveContinuity continuity);

    float getPositionProperty() const { return position; }
    float getValueProperty() const { return value; }
    void setValueProperty(float newValue) { value = newValue; }
    float getTangentInProperty() const { return tangentIn; }
    void setTangentInProperty(float newTangent) { tangentIn = newTangent; }
    float getTangentOutProperty() const { return tangentOut; }
    void setTangentOutProperty(float newTangent) { tangentOut = newTangent; }
    CurveContinuity getContinuityProperty() const { return continuity; }
    void setContinuityProperty(CurveContinuity newContinuity) { continuity = newContinuity; }

    CurveKey Clone() const { return *this; }

    bool Equals(const CurveKey& other) const override;
    bool Equals(const std::any& other) const;
    // A NaN position compares as greater from either side.
    int CompareTo(const CurveKey& other) const override;
    std::int32_t GetHashCode() const;

private:
    float position;
    float value;
    float tangentIn;
    float tangentOut;
    CurveContinuity continuity;
};

bool operator==(const CurveKey& a, const CurveKey& b);
inline bool operator!=(const CurveKey& a, const CurveKey& b) { return !(a == b); }

}  // namespace Microsoft::Xna::Framework
