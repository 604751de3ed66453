#include "framework/math/BoundingSphere.h"

#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/DebugNumberText.h"
#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/Ray.h"
#include "runtime/ArgumentException.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

namespace {

// A radius is a length: one stored negative in the public field is read by its
// magnitude, so that no result of ours carries a negative radius onward.
float magnitude(float radius)
{
    return radius < 0.0f ? -radius : radius;
}

// The differences are taken in double, unlike Vector3::Distance.
float sphereSpan(const Vector3& a, const Vector3& b)
{
    const double dx = double(a.X) - double(b.X);
    const double dy = double(a.Y) - double(b.Y);
    const double dz = double(a.Z) - double(b.Z);
    return static_cast<float>(std::sqrt((dx * dx + dy * dy) + dz * dz));
}

float halfSum(float a, float b)
{
    return static_cast<float>((double(a) + double(b)) * 0.5);
}

Vector3 midpoint(const Vector3& a, const Vector3& b)
{
    return {halfSum(a.X, b.X), halfSum(a.Y, b.Y), halfSum(a.Z, b.Z)};
}

// The first pass: a sphere over the pair of axis extremes that lies farthest
// apart; on equal spans the later axis wins.
BoundingSphere initialSphere(const std::vector<Vector3>& points)
{
    Vector3 leastX = points.front();
    Vector3 greatestX = leastX;
    Vector3 leastY = leastX;
    Vector3 greatestY = leastX;
    Vector3 leastZ = leastX;
    Vector3 greatestZ = leastX;
    for (const Vector3& p : points) {
        if (p.X < leastX.X) {
            leastX = p;
        }
        if (p.X > greatestX.X) {
            greatestX = p;
        }
        if (p.Y < leastY.Y) {
            leastY = p;
        }
        if (p.Y > greatestY.Y) {
            greatestY = p;
        }
        if (p.Z < leastZ.Z) {
            leastZ = p;
        }
        if (p.Z > greatestZ.Z) {
            greatestZ = p;
        }
    }
    const float spanX = sphereSpan(leastX, greatestX);
    const float spanY = sphereSpan(leastY, greatestY);
    const float spanZ = sphereSpan(leastZ, greatestZ);
    BoundingSphere sphere;
    float span = spanX;
    if (spanZ >= spanX && spanZ >= spanY) {
        sphere.Center = midpoint(leastZ, greatestZ);
        span = spanZ;
    } else if (spanY >= spanX) {
        sphere.Center = midpoint(leastY, greatestY);
        span = spanY;
    } else {
        sphere.Center = midpoint(leastX, greatestX);
    }
    sphere.Radius = span * 0.5f;
    return sphere;
}

}  // namespace

BoundingSphere::BoundingSphere(Vector3 center, float radius)
    : Center(center), Radius(radius)
{
    if (radius < 0.0f) {
        throw System::ArgumentException("radius must not be negative");
    }
}

BoundingSphere BoundingSphere::Unchecked(const Vector3& center, float radius)
{
    BoundingSphere sphere;
    sphere.Center = center;
    sphere.Radius = radius;
    return sphere;
}

BoundingSphere BoundingSphere::Transform(const Matrix& matrix) const
{
    const float row1 = (matrix.M11 * matrix.M11 + matrix.M12 * matrix.M12) + matrix.M13 * matrix.M13;
    const float row2 = (matrix.M21 * matrix.M21 + matrix.M22 * matrix.M22) + matrix.M23 * matrix.M23;
    const float row3 = (matrix.M31 * matrix.M31 + matrix.M32 * matrix.M32) + matrix.M33 * matrix.M33;
    float largest = row3 > row2 ? row3 : row2;
    largest = largest > row1 ? largest : row1;
    return Unchecked(Vector3::Transform(Center, matrix), magnitude(Radius) * std::sqrt(largest));
}

void BoundingSphere::Transform(const Matrix& matrix, BoundingSphere& result) const
{
    const BoundingSphere moved = Transform(matrix);
    result.Center = moved.Center;
    result.Radius = moved.Radius;
}

ContainmentType BoundingSphere::Contains(Vector3 point) const
{
    const double dx = double(point.X) - double(Center.X);
    const double dy = double(point.Y) - double(Center.Y);
    const double dz = double(point.Z) - double(Center.Z);
    const bool inside = double(Radius) * double(Radius) > (dx * dx + dy * dy) + dz * dz;
    return inside ? ContainmentType::Contains : ContainmentType::Disjoint;
}

void BoundingSphere::Contains(const Vector3& point, ContainmentType& result) const
{
    const float distanceSquared = Vector3::DistanceSquared(point, Center);
    const bool inside = double(Radius) * double(Radius) > double(distanceSquared);
    result = inside ? ContainmentType::Contains : ContainmentType::Disjoint;
}

ContainmentType BoundingSphere::Contains(const BoundingSphere& sphere) const
{
    const double distance = Vector3::Distance(Center, sphere.Center);
    if (!(double(Radius) + double(sphere.Radius) >= distance)) {
        return ContainmentType::Disjoint;
    }
    return double(Radius) - double(sphere.Radius) >= distance ? ContainmentType::Contains
                                                                : ContainmentType::Intersects;
}

ContainmentType BoundingSphere::Contains(const BoundingBox& box) const
{
    if (!box.Intersects(*this)) {
        return ContainmentType::Disjoint;
    }
    return ContainmentOfCorners(box.GetCorners());
}

ContainmentType BoundingSphere::Contains(const BoundingFrustum& frustum) const
{
    if (!frustum.Intersects(*this)) {
        return ContainmentType::Disjoint;
    }
    return ContainmentOfCorners(frustum.GetCorners());
}

// Called once the volume is known to overlap: contained when no corner lies
// outside.
ContainmentType BoundingSphere::ContainmentOfCorners(const std::vector<Vector3>& corners) const
{
    const float radiusSquared = Radius * Radius;
    for (const Vector3& corner : corners) {
        const Vector3 offset = corner - Center;
        if (Vector3::Dot(offset, offset) > radiusSquared) {
            return ContainmentType::Intersects;
        }
    }
    return ContainmentType::Contains;
}

// (Radius + r)^2 expanded, in this order.
bool BoundingSphere::Intersects(const BoundingSphere& sphere) const
{
    const float distanceSquared = Vector3::DistanceSquared(Center, sphere.Center);
    const double r1 = Radius;
    const double r2 = sphere.Radius;
    const double reach = ((r1 + r1) * r2 + r1 * r1) + r2 * r2;
    return reach > double(distanceSquared);
}

bool BoundingSphere::Intersects(const BoundingBox& box) const
{
    return box.Intersects(*this);
}

bool BoundingSphere::Intersects(const BoundingFrustum& frustum) const
{
    return frustum.Intersects(*this);
}

PlaneIntersectionType BoundingSphere::Intersects(const Plane& plane) const
{
    const float distance = plane.D + Vector3::Dot(plane.Normal, Center);
    if (distance > Radius) {
        return PlaneIntersectionType::Front;
    }
    if (distance < -Radius) {
        return PlaneIntersectionType::Back;
    }
    return PlaneIntersectionType::Intersecting;
}

std::optional<float> BoundingSphere::Intersects(const Ray& ray) const
{
    return ray.Intersects(*this);
}

BoundingSphere BoundingSphere::CreateFromBoundingBox(const BoundingBox& box)
{
    return {Vector3::Lerp(box.Min, box.Max, 0.5f), Vector3::Distance(box.Min, box.Max) * 0.5f};
}

void BoundingSphere::CreateFromBoundingBox(const BoundingBox& box, BoundingSphere& result)
{
    const BoundingSphere sphere = CreateFromBoundingBox(box);
    result.Center = sphere.Center;
    result.Radius = sphere.Radius;
}

BoundingSphere BoundingSphere::CreateFromPoints(const std::vector<Vector3>& points)
{
    if (points.empty()) {
        throw System::ArgumentException("points must contain at least one point");
    }
    BoundingSphere sphere = initialSphere(points);
    for (const Vector3& p : points) {
        const Vector3 offset = p - sphere.Center;
        const float distance = offset.Length();
        if (distance > sphere.Radius) {
            sphere.Radius = (sphere.Radius + distance) * 0.5f;
            const auto shift = static_cast<float>(1.0 - double(sphere.Radius) / double(distance));
            sphere.Center = sphere.Center + offset * shift;
        }
    }
    return {sphere.Center, sphere.Radius};
}

BoundingSphere BoundingSphere::CreateFromFrustum(const BoundingFrustum& frustum)
{
    return CreateFromPoints(frustum.GetCorners());
}

BoundingSphere BoundingSphere::CreateMerged(const BoundingSphere& first, const BoundingSphere& second)
{
    const float r1 = magnitude(first.Radius);
    const float r2 = magnitude(second.Radius);
    const Vector3 between = Vector3::Subtract(second.Center, first.Center);
    const float distance = between.Length();
    if (r1 + r2 >= distance) {
        if (r1 - r2 >= distance) {
            return Unchecked(first.Center, r1);
        }
        if (r2 - r1 >= distance) {
            return Unchecked(second.Center, r2);
        }
    }
    // The extents along the line of centres, measured from the second centre:
    // away from the first, and towards and past it.
    const float away = r2 > r1 - distance ? r2 : r1 - distance;
    const float toward = r2 > r1 + distance ? r2 : r1 + distance;
    const float length = between.Length();
    const Vector3 shift = between + between * ((away - toward) / (length + length));
    return Unchecked(first.Center + shift, (away + toward) * 0.5f);
}

void BoundingSphere::CreateMerged(const BoundingSphere& first, const BoundingSphere& second, BoundingSphere& result)
{
    const BoundingSphere merged = CreateMerged(first, second);
    result.Center = merged.Center;
    result.Radius = merged.Radius;
}

bool BoundingSphere::Equals(const BoundingSphere& other) const
{
    return Center == other.Center && Radius == other.Radius;
}

bool BoundingSphere::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<BoundingSphere>(&other);
    return value != nullptr && Equals(*value);
}

// The radius is written as debug text (never -0), unlike the centre.
std::string BoundingSphere::ToString() const
{
    const float radius = Radius == 0.0f ? 0.0f : Radius;
    return "{Center:" + Center.ToString() + " Radius:" + VRA::Internal::Math::FormatDebugSingles({radius}) + "}";
}

}  // namespace Microsoft::Xna::Framework
