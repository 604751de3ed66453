#pragma once

// Seeded frusta and boxes for checking the frustum-box shortcut against the
// convex test: ordinary cameras and random matrices, boxes inside, across,
// touching and outside, flat, inverted and non-finite ones.

#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace MathTests {

// Whether the point lies in the hull of the frustum's corners, from signed
// volumes of the six tetrahedra around the diagonal from corner 0 to corner 6:
// a check that shares nothing with the planes or the convex test.
inline bool InsideCornerHull(
    const std::vector<Microsoft::Xna::Framework::Vector3>& corners, const Microsoft::Xna::Framework::Vector3& point)
{
    struct Point {
        double x, y, z;
    };
    const auto at = [&](int i) {
        const auto& c = corners[static_cast<std::size_t>(i)];
        return Point{c.X, c.Y, c.Z};
    };
    const auto volume = [](Point a, Point b, Point c, Point d) {
        const Point u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Point v{c.x - a.x, c.y - a.y, c.z - a.z};
        const Point w{d.x - a.x, d.y - a.y, d.z - a.z};
        return u.x * (v.y * w.z - v.z * w.y) - u.y * (v.x * w.z - v.z * w.x) + u.z * (v.x * w.y - v.y * w.x);
    };
    const Point p{point.X, point.Y, point.Z};
    constexpr int ring[] = {1, 2, 3, 7, 4, 5};
    for (int i = 0; i < 6; ++i) {
        const Point a = at(0);
        const Point b = at(6);
        const Point c = at(ring[i]);
        const Point d = at(ring[(i + 1) % 6]);
        const double whole = volume(a, b, c, d);
        const double parts[] = {volume(p, b, c, d), volume(a, p, c, d), volume(a, b, p, d), volume(a, b, c, p)};
        bool inside = whole != 0.0;
        for (const double part : parts) {
            inside = inside && (part * whole >= 0.0);
        }
        if (inside) {
            return true;
        }
    }
    return false;
}

class FrustumBoxCases {
public:
    explicit FrustumBoxCases(std::uint32_t seed) : engine_(seed) {}

    Microsoft::Xna::Framework::Matrix nextFrustumMatrix()
    {
        using Microsoft::Xna::Framework::Matrix;
        const int kind = pick(10);
        if (kind == 0) {
            return randomMatrix();
        }
        if (kind == 1) {
            Matrix m = camera(1.0f) * perspective();
            spoil(m);
            return m;
        }
        const float worldScale = kind == 2 ? logUniform(1e2f, 1e6f) : kind == 3 ? logUniform(1e-4f, 1e-1f) : 1.0f;
        return camera(worldScale) * (pick(4) == 0 ? orthographic(worldScale) : perspective(worldScale));
    }

    // A box related to the frustum: around a point of its hull, touching one
    // of its planes, or anywhere near it.
    Microsoft::Xna::Framework::BoundingBox nextBox(const Microsoft::Xna::Framework::BoundingFrustum& frustum)
    {
        using Microsoft::Xna::Framework::BoundingBox;
        using Microsoft::Xna::Framework::Vector3;
        frustum.GetCorners(corners_);
        Vector3 low = corners_[0];
        Vector3 high = corners_[0];
        for (const Vector3& c : corners_) {
            low = Vector3::Min(low, c);
            high = Vector3::Max(high, c);
        }
        const Vector3 span = high - low;
        const float size = std::max({span.X, span.Y, span.Z, 1e-6f});
        const Vector3 point = hullPoint(low, high);
        Vector3 half(extent(size), extent(size), extent(size));
        switch (pick(12)) {
        case 0:
            half.X = 0.0f;
            break;
        case 1:
            half = Vector3::Zero;
            break;
        case 2:
            return touchingBox(frustum, size);
        case 3:
            return oddBox(point, half);
        default:
            break;
        }
        return BoundingBox(point - half, point + half);
    }

private:
    int pick(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine_); }
    float logUniform(float low, float high) { return std::exp(uniform(std::log(low), std::log(high))); }

    float extent(float size) { return pick(3) == 0 ? logUniform(1e-6f, 1e-2f) * size : logUniform(1e-3f, 2.0f) * size; }

    Microsoft::Xna::Framework::Vector3 randomUnit()
    {
        for (;;) {
            const Microsoft::Xna::Framework::Vector3 v(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            const float length = v.Length();
            if (length > 0.1f && length <= 1.0f) {
                return v / length;
            }
        }
    }

    Microsoft::Xna::Framework::Matrix camera(float scale)
    {
        using Microsoft::Xna::Framework::Matrix;
        using Microsoft::Xna::Framework::Vector3;
        const Vector3 position(uniform(-scale, scale), uniform(-scale, scale), uniform(-scale, scale));
        const Vector3 forward = randomUnit();
        Vector3 up = pick(2) == 0 ? Vector3::Up : randomUnit();
        if (std::fabs(Vector3::Dot(up, forward)) > 0.99f) {
            up = Vector3::Cross(forward, Vector3::UnitX);
        }
        return Matrix::CreateLookAt(position, position + forward, up);
    }

    Microsoft::Xna::Framework::Matrix perspective(float scale = 1.0f)
    {
        using Microsoft::Xna::Framework::Matrix;
        const float nearPlane = logUniform(1e-3f, 10.0f) * scale;
        const float farPlane = nearPlane * logUniform(1.01f, 1e4f);
        if (pick(3) == 0) {
            const float l = uniform(-2, 1) * nearPlane;
            const float b = uniform(-2, 1) * nearPlane;
            return Matrix::CreatePerspectiveOffCenter(l, l + logUniform(1e-2f, 3.0f) * nearPlane, b,
                b + logUniform(1e-2f, 3.0f) * nearPlane, nearPlane, farPlane);
        }
        return Matrix::CreatePerspectiveFieldOfView(uniform(0.01f, 3.1f), logUniform(0.1f, 10.0f), nearPlane, farPlane);
    }

    Microsoft::Xna::Framework::Matrix orthographic(float scale)
    {
        using Microsoft::Xna::Framework::Matrix;
        const float nearPlane = uniform(-10.0f, 10.0f) * scale;
        return Matrix::CreateOrthographic(logUniform(1e-2f, 100.0f) * scale, logUniform(1e-2f, 100.0f) * scale,
            nearPlane, nearPlane + logUniform(1e-2f, 1e3f) * scale);
    }

    Microsoft::Xna::Framework::Matrix randomMatrix()
    {
        Microsoft::Xna::Framework::Matrix m;
        float* elements = &m.M11;
        for (int i = 0; i < 16; ++i) {
            elements[i] = pick(4) == 0 ? 0.0f : uniform(-2.0f, 2.0f);
        }
        return m;
    }

    // A camera matrix with one element made NaN, infinite, zero or huge.
    void spoil(Microsoft::Xna::Framework::Matrix& m)
    {
        constexpr float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
            0.0f, 1e30f, -1e-30f};
        (&m.M11)[pick(16)] = specials[pick(5)];
    }

    Microsoft::Xna::Framework::Vector3 hullPoint(
        const Microsoft::Xna::Framework::Vector3& low, const Microsoft::Xna::Framework::Vector3& high)
    {
        using Microsoft::Xna::Framework::Vector3;
        if (pick(2) == 0) {
            // Near the hull, where the corners crowd.
            const Vector3& a = corners_[static_cast<std::size_t>(pick(8))];
            const Vector3& b = corners_[static_cast<std::size_t>(pick(8))];
            return Vector3::Lerp(a, b, uniform(-0.2f, 1.2f));
        }
        const Vector3 middle = (low + high) * 0.5f;
        const Vector3 reach = (high - low) * 0.8f;
        return Vector3(middle.X + reach.X * uniform(-1, 1), middle.Y + reach.Y * uniform(-1, 1),
            middle.Z + reach.Z * uniform(-1, 1));
    }

    // A box whose nearest corner lies on one plane, or a float step off it.
    Microsoft::Xna::Framework::BoundingBox touchingBox(
        const Microsoft::Xna::Framework::BoundingFrustum& frustum, float size)
    {
        using Microsoft::Xna::Framework::BoundingBox;
        using Microsoft::Xna::Framework::Plane;
        using Microsoft::Xna::Framework::Vector3;
        const Plane planes[] = {frustum.getNearProperty(), frustum.getFarProperty(), frustum.getLeftProperty(),
            frustum.getRightProperty(), frustum.getTopProperty(), frustum.getBottomProperty()};
        const Plane& plane = planes[pick(6)];
        const Vector3& a = corners_[static_cast<std::size_t>(pick(8))];
        const Vector3& b = corners_[static_cast<std::size_t>(pick(8))];
        Vector3 on = Vector3::Lerp(a, b, uniform(0.0f, 1.0f));
        on -= plane.Normal * plane.DotCoordinate(on);
        const Vector3 extentOut(extent(size), extent(size), extent(size));
        // The box grows away from the frustum from the touching corner.
        const Vector3 direction(plane.Normal.X >= 0 ? 1.0f : -1.0f, plane.Normal.Y >= 0 ? 1.0f : -1.0f,
            plane.Normal.Z >= 0 ? 1.0f : -1.0f);
        const Vector3 nudge = plane.Normal * (uniform(-2.0f, 2.0f) * 1e-6f * size);
        const Vector3 corner = on + nudge;
        const Vector3 far = corner + extentOut * direction;
        return BoundingBox(Vector3::Min(corner, far), Vector3::Max(corner, far));
    }

    Microsoft::Xna::Framework::BoundingBox oddBox(
        const Microsoft::Xna::Framework::Vector3& point, const Microsoft::Xna::Framework::Vector3& half)
    {
        using Microsoft::Xna::Framework::BoundingBox;
        using Microsoft::Xna::Framework::Vector3;
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        constexpr float inf = std::numeric_limits<float>::infinity();
        BoundingBox box(point - half, point + half);
        switch (pick(5)) {
        case 0:
            std::swap(box.Min, box.Max);
            break;
        case 1:
            box.Min.Y = nan;
            break;
        case 2:
            box.Max.X = inf;
            break;
        case 3:
            box = BoundingBox(Vector3(-inf), Vector3(inf));
            break;
        default:
            box = BoundingBox(point - half * 1e6f, point + half * 1e6f);
            break;
        }
        return box;
    }

    std::mt19937 engine_;
    std::vector<Microsoft::Xna::Framework::Vector3> corners_ = std::vector<Microsoft::Xna::Framework::Vector3>(8);
};

}  // namespace MathTests
