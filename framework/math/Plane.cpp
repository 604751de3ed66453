#include "framework/math/Plane.h"

#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/DebugNumberText.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

Plane::Plane(Vector3 point1, Vector3 point2, Vector3 point3)
    : Normal(Vector3::Normalize(Vector3::Cross(point2 - point1, point3 - point1))), D(0.0f)
{
    D = -Vector3::Dot(Normal, point1);
}

Plane Plane::Normalize(Plane value)
{
    constexpr double unitTolerance = 1.1920928955078125e-07;
    const Vector3 n = value.Normal;
    const double squared = double(n.X) * n.X + double(n.Y) * n.Y + double(n.Z) * n.Z;
    if (std::fabs(squared - 1.0) < unitTolerance) {
        return value;
    }
    const auto length = static_cast<float>(std::sqrt(squared));
    const double factor = 1.0 / double(length);
    return {static_cast<float>(n.X * factor), static_cast<float>(n.Y * factor), static_cast<float>(n.Z * factor),
        static_cast<float>(value.D * factor)};
}

Plane Plane::Transform(Plane plane, Matrix matrix)
{
    const Matrix inverseTranspose = Matrix::Transpose(Matrix::Invert(matrix));
    const Vector4 moved = Vector4::Transform(Vector4(plane.Normal, plane.D), inverseTranspose);
    return Plane(moved);
}

void Plane::Transform(const Plane& plane, const Matrix& matrix, Plane& result)
{
    result = Transform(plane, matrix);
}

Plane Plane::Transform(Plane plane, Quaternion rotation)
{
    return {Vector3::Transform(plane.Normal, rotation), plane.D};
}

void Plane::Transform(const Plane& plane, const Quaternion& rotation, Plane& result)
{
    result = Transform(plane, rotation);
}

PlaneIntersectionType Plane::Intersects(const BoundingBox& box) const
{
    return box.Intersects(*this);
}

void Plane::Intersects(const BoundingBox& box, PlaneIntersectionType& result) const
{
    result = box.Intersects(*this);
}

PlaneIntersectionType Plane::Intersects(const BoundingSphere& sphere) const
{
    return sphere.Intersects(*this);
}

void Plane::Intersects(const BoundingSphere& sphere, PlaneIntersectionType& result) const
{
    result = sphere.Intersects(*this);
}

PlaneIntersectionType Plane::Intersects(const BoundingFrustum& frustum) const
{
    return frustum.Intersects(*this);
}

bool Plane::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Plane>(&other);
    return value != nullptr && Equals(*value);
}

// D is written as debug text (never -0), unlike the components of the normal.
std::string Plane::ToString() const
{
    const float distance = D == 0.0f ? 0.0f : D;
    return "{Normal:" + Normal.ToString() + " D:" + VRA::Internal::Math::FormatDebugSingles({distance}) + "}";
}

}  // namespace Microsoft::Xna::Framework
