#pragma once

#include "framework/math/MathHash.h"
#include "framework/math/PlaneIntersectionType.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {

class BoundingBox;
class BoundingFrustum;
class BoundingSphere;
struct Matrix;
struct Quaternion;

// The points p with Normal . p + D = 0. The normal need not have unit length;
// the dot products then measure in multiples of it.
struct Plane {
    Vector3 Normal;
    float D;

    constexpr Plane() : Normal(), D(0.0f) {}
    constexpr explicit Plane(Vector4 value) : Normal(value.X, value.Y, value.Z), D(value.W) {}
    constexpr Plane(Vector3 normal, float d) : Normal(normal), D(d) {}
    constexpr Plane(float a, float b, float c, float d) : Normal(a, b, c), D(d) {}
    // Counter-clockwise seen from the front; the normal is normalised.
    Plane(Vector3 point1, Vector3 point2, Vector3 point3);

    constexpr float Dot(Vector4 value) const
    {
        return static_cast<float>(
            double(Normal.X) * value.X + double(Normal.Y) * value.Y + double(Normal.Z) * value.Z + double(D) * value.W);
    }
    constexpr void Dot(const Vector4& value, float& result) const { result = Dot(value); }
    constexpr float DotCoordinate(Vector3 value) const
    {
        return static_cast<float>(
            double(Normal.X) * value.X + double(Normal.Y) * value.Y + double(Normal.Z) * value.Z + double(D));
    }
    constexpr void DotCoordinate(const Vector3& value, float& result) const { result = DotCoordinate(value); }
    constexpr float DotNormal(Vector3 value) const
    {
        return static_cast<float>(double(Normal.X) * value.X + double(Normal.Y) * value.Y + double(Normal.Z) * value.Z);
    }
    constexpr void DotNormal(const Vector3& value, float& result) const { result = DotNormal(value); }

    void Normalize() { *this = Normalize(*this); }
    // A normal already within 2^-23 of unit length squared is kept bit for bit.
    static Plane Normalize(Plane value);
    static void Normalize(const Plane& value, Plane& result) { result = Normalize(value); }

    // Moves the plane with the inverse transpose; the result is not normalised.
    static Plane Transform(Plane plane, Matrix matrix);
    static void Transform(const Plane& plane, const Matrix& matrix, Plane& result);
    static Plane Transform(Plane plane, Quaternion rotation);
    static void Transform(const Plane& plane, const Quaternion& rotation, Plane& result);

    constexpr PlaneIntersectionType IntersectsPoint(const Vector3& point) const
    {
        const float distance = DotCoordinate(point);
        if (distance > 0.0f) {
            return PlaneIntersectionType::Front;
        }
        if (distance < 0.0f) {
            return PlaneIntersectionType::Back;
        }
        return PlaneIntersectionType::Intersecting;
    }

    // The volume's own plane test.
    PlaneIntersectionType Intersects(const BoundingBox& box) const;
    void Intersects(const BoundingBox& box, PlaneIntersectionType& result) const;
    PlaneIntersectionType Intersects(const BoundingSphere& sphere) const;
    void Intersects(const BoundingSphere& sphere, PlaneIntersectionType& result) const;
    PlaneIntersectionType Intersects(const BoundingFrustum& frustum) const;

    constexpr bool Equals(const Plane& other) const { return Normal == other.Normal && D == other.D; }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const
    {
        return VRA::Internal::Math::HashSingles({Normal.X, Normal.Y, Normal.Z, D});
    }
    std::string ToString() const;
};

constexpr bool operator==(Plane a, Plane b) { return a.Equals(b); }
constexpr bool operator!=(Plane a, Plane b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
