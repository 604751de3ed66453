#pragma once

#include "framework/math/Vector3.h"
#include "runtime/IEquatable.h"

namespace Microsoft::Xna::Framework {

// A centre and a radius. Only the constructor refuses a negative radius; the
// fields are not guarded afterwards.
class BoundingSphere : public System::IEquatable<BoundingSphere> {
public:
    Vector3 Center;
    float Radius = 0.0f;

    BoundingSphere() = default;
    // Throws ArgumentException when the radius is below zero (a NaN passes).
    BoundingSphere(Vector3 center, float radius);

    bool Equals(const BoundingSphere& other) const override;
};

inline bool operator==(const BoundingSphere& a, const BoundingSphere& b) { return a.Equals(b); }
inline bool operator!=(const BoundingSphere& a, const BoundingSphere& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
