#pragma once

#include "framework/math/CurveKeyCollection.h"
#include "framework/math/CurveLoopType.h"
#include "framework/math/CurveTangent.h"

namespace Microsoft::Xna::Framework {

// A one-dimensional animation curve: cubic Hermite segments between sorted
// keys, and a loop rule for each side of the key range.
class Curve {
public:
    Curve() = default;
    explicit Curve(const CurveKeyCollection& keys) : keys(keys) {}

    CurveKeyCollection& getKeysProperty() { return keys; }
    const CurveKeyCollection& getKeysProperty() const { return keys; }
    CurveLoopType getPreLoopProperty() const { return preLoop; }
    void setPreLoopProperty(CurveLoopType value) { preLoop = value; }
    CurveLoopType getPostLoopProperty() const { return postLoop; }
    void setPostLoopProperty(CurveLoopType value) { postLoop = value; }
    bool getIsConstantProperty() const { return keys.getCountProperty() < 2; }

    Curve Clone() const { return *this; }

    // Never throws; an empty curve is 0 everywhere.
    float Evaluate(float position) const;

    void ComputeTangent(int keyIndex, CurveTangent tangentInType, CurveTangent tangentOutType);
    void ComputeTangent(int keyIndex, CurveTangent tangentType) { ComputeTangent(keyIndex, tangentType, tangentType); }
    void ComputeTangents(CurveTangent tangentInType, CurveTangent tangentOutType);
    void ComputeTangents(CurveTangent tangentType) { ComputeTangents(tangentType, tangentType); }

    // Whole key spans from the first key to `position`, rounded toward minus
    // infinity; a NaN or one outside the int range gives INT_MIN.
    int GetNumberOfCycle(float position) const;
    // The value of the segment holding `position`, which should lie within the
    // key range: outside it the nearest end key's value, NaN for NaN.
    float GetCurvePosition(float position) const;

private:
    float EvaluateLoop(CurveLoopType loop, float position) const;

    CurveKeyCollection keys;
    CurveLoopType postLoop = CurveLoopType::Constant;
    CurveLoopType preLoop = CurveLoopType::Constant;
};

}  // namespace Microsoft::Xna::Framework
