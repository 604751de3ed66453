#pragma once

#include "framework/math/ContainmentType.h"
#include "framework/math/PlaneIntersectionType.h"
#include "framework/math/Vector3.h"
#include "runtime/IEquatable.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

class BoundingBox;
class BoundingFrustum;
struct Matrix;
struct Plane;
struct Ray;

// A centre and a radius. Only the constructor refuses a negative radius; the
// fields are not guarded afterwards.
class BoundingSphere : public System::IEquatable<BoundingSphere> {
public:
    Vector3 Center;
    float Radius = 0.0f;

    BoundingSphere() = default;
    // Throws ArgumentException when the radius is below zero (a NaN passes).
    BoundingSphere(Vector3 center, float radius);

    // The radius follows the longest of the three basis rows. A negative
    // radius stored in the field is taken by its magnitude.
    BoundingSphere Transform(const Matrix& matrix) const;
    void Transform(const Matrix& matrix, BoundingSphere& result) const;

    // A point on the surface is outside. The reference form squares the
    // distance in single precision, the value form in double.
    ContainmentType Contains(Vector3 point) const;
    void Contains(const Vector3& point, ContainmentType& result) const;
    ContainmentType Contains(const BoundingSphere& sphere) const;
    void Contains(const BoundingSphere& sphere, ContainmentType& result) const { result = Contains(sphere); }
    ContainmentType Contains(const BoundingBox& box) const;
    void Contains(const BoundingBox& box, ContainmentType& result) const { result = Contains(box); }
    ContainmentType Contains(const BoundingFrustum& frustum) const;

    // Spheres that only touch do not overlap; a touching box does.
    bool Intersects(const BoundingSphere& sphere) const;
    void Intersects(const BoundingSphere& sphere, bool& result) const { result = Intersects(sphere); }
    bool Intersects(const BoundingBox& box) const;
    void Intersects(const BoundingBox& box, bool& result) const { result = Intersects(box); }
    bool Intersects(const BoundingFrustum& frustum) const;
    PlaneIntersectionType Intersects(const Plane& plane) const;
    void Intersects(const Plane& plane, PlaneIntersectionType& result) const { result = Intersects(plane); }
    std::optional<float> Intersects(const Ray& ray) const;
    void Intersects(const Ray& ray, std::optional<float>& result) const { result = Intersects(ray); }

    static BoundingSphere CreateFromBoundingBox(const BoundingBox& box);
    static void CreateFromBoundingBox(const BoundingBox& box, BoundingSphere& result);
    // Two passes: a sphere over the widest pair of axis extremes, then grown
    // for every point outside it. Not the smallest sphere in general.
    static BoundingSphere CreateFromPoints(const std::vector<Vector3>& points);
    static BoundingSphere CreateFromFrustum(const BoundingFrustum& frustum);
    // A negative radius stored in a field is taken by its magnitude.
    static BoundingSphere CreateMerged(const BoundingSphere& first, const BoundingSphere& second);
    static void CreateMerged(const BoundingSphere& first, const BoundingSphere& second, BoundingSphere& result);

    bool Equals(const BoundingSphere& other) const override;
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const
    {
        return VRA::Internal::Math::HashSingles({Center.X, Center.Y, Center.Z, Radius});
    }
    std::string ToString() const;

private:
    // Fills the fields without the constructor's check.
    static BoundingSphere Unchecked(const Vector3& center, float radius);
    ContainmentType ContainmentOfCorners(const std::vector<Vector3>& corners) const;
};

inline bool operator==(const BoundingSphere& a, const BoundingSphere& b) { return a.Equals(b); }
inline bool operator!=(const BoundingSphere& a, const BoundingSphere& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
