#include "framework/math/BoundingSphere.h"

#include "runtime/ArgumentException.h"

namespace Microsoft::Xna::Framework {

BoundingSphere::BoundingSphere(Vector3 center, float radius)
    : Center(center), Radius(radius)
{
    if (radius < 0.0f) {
        throw System::ArgumentException("radius must not be negative");
    }
}

bool BoundingSphere::Equals(const BoundingSphere& other) const
{
    return Center == other.Center && Radius == other.Radius;
}

}  // namespace Microsoft::Xna::Framework
