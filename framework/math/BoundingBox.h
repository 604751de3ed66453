#pragma once

#include "framework/math/Vector3.h"
#include "runtime/IEquatable.h"

namespace Microsoft::Xna::Framework {

// Axis-aligned box given by its smallest and largest corner, taken as they
// are: nothing checks that Min lies below Max.
class BoundingBox : public System::IEquatable<BoundingBox> {
public:
    Vector3 Min;
    Vector3 Max;

    BoundingBox() = default;
    BoundingBox(const Vector3& min, const Vector3& max) : Min(min), Max(max) {}

    bool Equals(const BoundingBox& other) const override;
};

inline bool operator==(const BoundingBox& a, const BoundingBox& b) { return a.Equals(b); }
inline bool operator!=(const BoundingBox& a, const BoundingBox& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
