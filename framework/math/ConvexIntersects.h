#pragma once

#include "framework/math/Gjk.h"
#include "framework/math/Vector3.h"

#include <array>
#include <cstddef>
#include <limits>

namespace Microsoft::Xna::Framework {

namespace {

// The point of the set farthest along the direction; ties keep the earlier.
inline const Vector3& FarthestAlong(const std::array<Vector3, 8>& points, const Vector3& direction)
{
    const Vector3* best = &points[0];
    float bestDistance = Vector3::Dot(points[0], direction);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float distance = Vector3::Dot(points[i], direction);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = &points[i];
        }
    }
    return *best;
}

// Whether the hull of the points and the convex volume given by its support
// function (its farthest point along a direction) overlap: a search of their
// Minkowski difference for the origin, stopping when the distance to it no
// longer shrinks.
template <typename Support>
bool ConvexIntersects(const std::array<Vector3, 8>& points, Vector3 direction, const Support& support)
{
    VRA::Internal::Math::Gjk gjk;
    float previous = std::numeric_limits<float>::max();
    for (;;) {
        const Vector3 opposite(0.0f - direction.X, 0.0f - direction.Y, 0.0f - direction.Z);
        const Vector3 theirs = support(direction);
        const Vector3 w = FarthestAlong(points, opposite) - theirs;
        const double separation = (double(direction.X) * double(w.X) + double(direction.Y) * double(w.Y))
            + double(direction.Z) * double(w.Z);
        if (separation > 0.0) {
            return false;
        }
        gjk.AddSupportPoint(w);
        direction = gjk.closestPoint;
        const float current = Vector3::Dot(direction, direction);
        if (double(previous) - double(current) <= double(previous) * double(1e-5f)) {
            return false;
        }
        if (gjk.simplexMask == 15) {
            return true;
        }
        if (!(current >= gjk.maxPointLengthSq * 4e-5f)) {
            return true;
        }
        previous = current;
    }
}

}  // namespace

}  // namespace Microsoft::Xna::Framework
