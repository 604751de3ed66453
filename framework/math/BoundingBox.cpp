#include "framework/math/BoundingBox.h"

#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/DebugNumberText.h"
#include "framework/math/Plane.h"
#include "framework/math/Ray.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <array>

namespace Microsoft::Xna::Framework {

namespace {

std::array<Vector3, 8> cornersOf(const Vector3& min, const Vector3& max)
{
    return {{
        {min.X, max.Y, max.Z},
        {max.X, max.Y, max.Z},
        {max.X, min.Y, max.Z},
        {min.X, min.Y, max.Z},
        {min.X, max.Y, min.Z},
        {max.X, max.Y, min.Z},
        {max.X, min.Y, min.Z},
        {min.X, min.Y, min.Z},
    }};
}

// Distance of the centre outside one slab, squared; false when it lies more
// than the radius beyond it.
bool addSlabDistanceSquared(float center, float min, float max, float radius, double& sum)
{
    float excess = center - min;
    if (excess < 0.0f) {
        if (excess < -radius) {
            return false;
        }
        sum += double(excess) * double(excess);
        return true;
    }
    excess = center - max;
    if (excess > 0.0f) {
        if (excess > radius) {
            return false;
        }
        sum += double(excess) * double(excess);
    }
    return true;
}

// Unlike the containment test, the squares are rounded to single first.
double slabOverlapSquared(float center, float min, float max)
{
    if (min > center) {
        const float excess = center - min;
        return excess * excess;
    }
    if (center > max) {
        const float excess = center - max;
        return excess * excess;
    }
    return 0.0;
}

}  // namespace

ContainmentType BoundingBox::Contains(const Vector3& point) const
{
    if (point.X < Min.X || point.X > Max.X || point.Y < Min.Y || point.Y > Max.Y || point.Z < Min.Z
        || point.Z > Max.Z) {
        return ContainmentType::Disjoint;
    }
    return ContainmentType::Contains;
}

ContainmentType BoundingBox::Contains(const BoundingBox& box) const
{
    if (Min.X > box.Max.X || box.Min.X > Max.X || Min.Y > box.Max.Y || box.Min.Y > Max.Y || Min.Z > box.Max.Z
        || box.Min.Z > Max.Z) {
        return ContainmentType::Disjoint;
    }
    if (Min.X <= box.Min.X && box.Max.X <= Max.X && Min.Y <= box.Min.Y && box.Max.Y <= Max.Y && Min.Z <= box.Min.Z
        && box.Max.Z <= Max.Z) {
        return ContainmentType::Contains;
    }
    return ContainmentType::Intersects;
}

ContainmentType BoundingBox::Contains(const BoundingSphere& sphere) const
{
    const Vector3& c = sphere.Center;
    const float r = sphere.Radius;
    if (c.X - Min.X >= r && c.Y - Min.Y >= r && c.Z - Min.Z >= r && Max.X - c.X >= r && Max.Y - c.Y >= r
        && Max.Z - c.Z >= r) {
        return ContainmentType::Contains;
    }
    double sum = 0.0;
    if (!addSlabDistanceSquared(c.X, Min.X, Max.X, r, sum) || !addSlabDistanceSquared(c.Y, Min.Y, Max.Y, r, sum)
        || !addSlabDistanceSquared(c.Z, Min.Z, Max.Z, r, sum)) {
        return ContainmentType::Disjoint;
    }
    return double(r * r) >= sum ? ContainmentType::Intersects : ContainmentType::Disjoint;
}

ContainmentType BoundingBox::Contains(const BoundingFrustum& frustum) const
{
    if (!frustum.Intersects(*this)) {
        return ContainmentType::Disjoint;
    }
    for (const Vector3& corner : frustum.GetCorners()) {
        if (Contains(corner) == ContainmentType::Disjoint) {
            return ContainmentType::Intersects;
        }
    }
    return ContainmentType::Contains;
}

bool BoundingBox::Intersects(const BoundingBox& box) const
{
    if (!(Max.X >= box.Min.X && Min.X <= box.Max.X)) {
        return false;
    }
    if (box.Min.Y > Max.Y || Min.Y > box.Max.Y) {
        return false;
    }
    return Max.Z >= box.Min.Z && Min.Z <= box.Max.Z;
}

bool BoundingBox::Intersects(const BoundingSphere& sphere) const
{
    const Vector3& c = sphere.Center;
    const float r = sphere.Radius;
    if (c.X - Min.X > r && c.Y - Min.Y > r && c.Z - Min.Z > r && Max.X - c.X > r && Max.Y - c.Y > r
        && Max.Z - c.Z > r) {
        return true;
    }
    const float radiusSquared = r * r;
    double sum = 0.0;
    sum += slabOverlapSquared(c.X, Min.X, Max.X);
    sum += slabOverlapSquared(c.Y, Min.Y, Max.Y);
    sum += slabOverlapSquared(c.Z, Min.Z, Max.Z);
    return double(radiusSquared) >= sum;
}

bool BoundingBox::Intersects(const BoundingFrustum& frustum) const
{
    return frustum.Intersects(*this);
}

// Only the corner nearest the back of the plane and the one nearest its
// front decide.
PlaneIntersectionType BoundingBox::Intersects(const Plane& plane) const
{
    const Vector3& n = plane.Normal;
    const Vector3 positive(n.X >= 0.0f ? Max.X : Min.X, n.Y >= 0.0f ? Max.Y : Min.Y, n.Z >= 0.0f ? Max.Z : Min.Z);
    const Vector3 negative(n.X >= 0.0f ? Min.X : Max.X, n.Y >= 0.0f ? Min.Y : Max.Y, n.Z >= 0.0f ? Min.Z : Max.Z);
    const float nearest = ((n.X * negative.X + n.Y * negative.Y) + n.Z * negative.Z) + plane.D;
    if (nearest > 0.0f) {
        return PlaneIntersectionType::Front;
    }
    const float farthest = ((n.X * positive.X + n.Y * positive.Y) + n.Z * positive.Z) + plane.D;
    if (farthest < 0.0f) {
        return PlaneIntersectionType::Back;
    }
    return PlaneIntersectionType::Intersecting;
}

std::optional<float> BoundingBox::Intersects(const Ray& ray) const
{
    return ray.Intersects(*this);
}

std::vector<Vector3> BoundingBox::GetCorners() const
{
    const std::array<Vector3, 8> corners = cornersOf(Min, Max);
    return {corners.begin(), corners.end()};
}

void BoundingBox::GetCorners(std::vector<Vector3>& corners) const
{
    if (corners.size() < 8) {
        throw System::ArgumentOutOfRangeException("corners must contain at least 8 elements");
    }
    const std::array<Vector3, 8> computed = cornersOf(Min, Max);
    std::copy(computed.begin(), computed.end(), corners.begin());
}

// A NaN coordinate enters the box and is replaced by the next point's.
BoundingBox BoundingBox::CreateFromPoints(const std::vector<Vector3>& points)
{
    if (points.empty()) {
        throw System::ArgumentException("Collection is empty");
    }
    Vector3 min = MaxVector3;
    Vector3 max = MinVector3;
    for (const Vector3& p : points) {
        min = Vector3(min.X < p.X ? min.X : p.X, min.Y < p.Y ? min.Y : p.Y, min.Z < p.Z ? min.Z : p.Z);
        max = Vector3(max.X > p.X ? max.X : p.X, max.Y > p.Y ? max.Y : p.Y, max.Z > p.Z ? max.Z : p.Z);
    }
    return {min, max};
}

BoundingBox BoundingBox::CreateFromSphere(const BoundingSphere& sphere)
{
    const Vector3 extent(sphere.Radius);
    return {sphere.Center - extent, sphere.Center + extent};
}

void BoundingBox::CreateFromSphere(const BoundingSphere& sphere, BoundingBox& result)
{
    const BoundingBox box = CreateFromSphere(sphere);
    result.Min = box.Min;
    result.Max = box.Max;
}

BoundingBox BoundingBox::CreateMerged(const BoundingBox& first, const BoundingBox& second)
{
    BoundingBox result;
    CreateMerged(first, second, result);
    return result;
}

void BoundingBox::CreateMerged(const BoundingBox& first, const BoundingBox& second, BoundingBox& result)
{
    const Vector3 min(second.Min.X < first.Min.X ? second.Min.X : first.Min.X,
        second.Min.Y < first.Min.Y ? second.Min.Y : first.Min.Y,
        second.Min.Z < first.Min.Z ? second.Min.Z : first.Min.Z);
    const Vector3 max(second.Max.X > first.Max.X ? second.Max.X : first.Max.X,
        second.Max.Y > first.Max.Y ? second.Max.Y : first.Max.Y,
        second.Max.Z > first.Max.Z ? second.Max.Z : first.Max.Z);
    result.Min = min;
    result.Max = max;
}

bool BoundingBox::Equals(const BoundingBox& other) const
{
    return Min == other.Min && Max == other.Max;
}

bool BoundingBox::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<BoundingBox>(&other);
    return value != nullptr && Equals(*value);
}

std::string BoundingBox::ToString() const
{
    return "{Min:" + Min.ToString() + " Max:" + Max.ToString() + "}";
}

std::string BoundingBox::getDebugDisplayStringProperty() const
{
    using VRA::Internal::Math::FormatDebugSingles;
    return "Min( " + FormatDebugSingles({Min.X, Min.Y, Min.Z}) + " ) \r\nMax( "
        + FormatDebugSingles({Max.X, Max.Y, Max.Z}) + " )";
}

}  // namespace Microsoft::Xna::Framework
