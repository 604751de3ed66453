#pragma once

#include "framework/math/Vector3.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace Microsoft::Xna::Framework {

class BoundingBox;
class BoundingFrustum;
class BoundingSphere;
struct Plane;

// A start point and a direction. Hit distances are in multiples of Direction,
// 0 when the ray starts inside the volume.
struct Ray {
    Vector3 Position;
    Vector3 Direction;

    constexpr Ray() = default;
    constexpr Ray(Vector3 position, Vector3 direction) : Position(position), Direction(direction) {}

    std::optional<float> Intersects(const BoundingBox& box) const;
    void Intersects(const BoundingBox& box, std::optional<float>& result) const { result = Intersects(box); }
    std::optional<float> Intersects(const BoundingSphere& sphere) const;
    void Intersects(const BoundingSphere& sphere, std::optional<float>& result) const { result = Intersects(sphere); }
    std::optional<float> Intersects(const Plane& plane) const;
    void Intersects(const Plane& plane, std::optional<float>& result) const { result = Intersects(plane); }
    // The distance at which the ray enters the frustum.
    std::optional<float> Intersects(const BoundingFrustum& frustum) const;

    constexpr bool Equals(const Ray& other) const { return Position == other.Position && Direction == other.Direction; }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const
    {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(Position.GetHashCode()) + static_cast<std::uint32_t>(Direction.GetHashCode()));
    }
    std::string ToString() const;
};

constexpr bool operator==(const Ray& a, const Ray& b) { return a.Equals(b); }
constexpr bool operator!=(const Ray& a, const Ray& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
