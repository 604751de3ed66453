#include "framework/math/Ray.h"

#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/MathHelper.h"
#include "framework/math/Plane.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Microsoft::Xna::Framework {

namespace {

struct Interval {
    float nearest;
    float farthest;
};

// Narrows the interval to one slab of the box; false when the ray misses it.
bool clipToSlab(float start, float direction, float min, float max, Interval& interval)
{
    if (std::fabs(direction) < 1e-6f) {
        return !(start < min || start > max);
    }
    const float inverse = 1.0f / direction;
    float entry = (min - start) * inverse;
    float exit = (max - start) * inverse;
    if (entry > exit) {
        std::swap(entry, exit);
    }
    interval.nearest = MathHelper::Max(entry, interval.nearest);
    interval.farthest = MathHelper::Min(exit, interval.farthest);
    return !(interval.nearest > interval.farthest);
}

}  // namespace

std::optional<float> Ray::Intersects(const BoundingBox& box) const
{
    Interval interval{0.0f, std::numeric_limits<float>::max()};
    if (!clipToSlab(Position.X, Direction.X, box.Min.X, box.Max.X, interval)
        || !clipToSlab(Position.Y, Direction.Y, box.Min.Y, box.Max.Y, interval)
        || !clipToSlab(Position.Z, Direction.Z, box.Min.Z, box.Max.Z, interval)) {
        return std::nullopt;
    }
    return interval.nearest;
}

std::optional<float> Ray::Intersects(const BoundingSphere& sphere) const
{
    const Vector3 toCenter = sphere.Center - Position;
    const float distanceSquared = toCenter.LengthSquared();
    const float radiusSquared = sphere.Radius * sphere.Radius;
    if (distanceSquared <= radiusSquared) {
        return 0.0f;
    }
    const float along = Vector3::Dot(Direction, toCenter);
    if (along < 0.0f) {
        return std::nullopt;
    }
    const auto missSquared = static_cast<float>(double(distanceSquared) - double(along) * along);
    if (missSquared > radiusSquared) {
        return std::nullopt;
    }
    const auto halfChord = static_cast<float>(std::sqrt(double(radiusSquared) - double(missSquared)));
    return static_cast<float>(double(along) - double(halfChord));
}

// Nearly parallel rays miss, even one lying in the plane; a hit just behind
// the start counts as distance 0.
std::optional<float> Ray::Intersects(const Plane& plane) const
{
    constexpr float tolerance = 1e-5f;
    const float denominator = Vector3::Dot(Direction, plane.Normal);
    if (std::fabs(denominator) < tolerance) {
        return std::nullopt;
    }
    const float distance = (-plane.D - Vector3::Dot(plane.Normal, Position)) / denominator;
    if (distance < -tolerance) {
        return std::nullopt;
    }
    if (distance < 0.0f) {
        return 0.0f;
    }
    return distance;
}

std::optional<float> Ray::Intersects(const BoundingFrustum& frustum) const
{
    std::optional<float> result;
    frustum.Intersects(*this, result);
    return result;
}

bool Ray::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Ray>(&other);
    return value != nullptr && Equals(*value);
}

std::string Ray::ToString() const
{
    return "{Position:" + Position.ToString() + " Direction:" + Direction.ToString() + "}";
}

}  // namespace Microsoft::Xna::Framework
