#include "framework/math/BoundingFrustum.h"

#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/ConvexIntersects.h"
#include "framework/math/Ray.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Microsoft::Xna::Framework {

namespace {

constexpr float pointTolerance = 1e-5f;
constexpr float shortStartSquared = 1e-5f;

// Signed distance in double, before any rounding.
double distanceTo(const Plane& plane, const Vector3& point)
{
    const Vector3& n = plane.Normal;
    return ((double(n.X) * double(point.X) + double(n.Y) * double(point.Y)) + double(n.Z) * double(point.Z))
        + double(plane.D);
}

Vector3 startDirection(const Vector3& preferred, const Vector3& fallback)
{
    return Vector3::Dot(preferred, preferred) < shortStartSquared ? fallback : preferred;
}

}  // namespace

BoundingFrustum::BoundingFrustum(Matrix value) : matrix(value), corners{}, planes{}
{
    CreatePlanes();
    CreateCorners();
}

void BoundingFrustum::setMatrixProperty(Matrix value)
{
    matrix = value;
    CreatePlanes();
    CreateCorners();
}

void BoundingFrustum::CreatePlanes()
{
    const Matrix& m = matrix;
    planes[NearIndex] = Plane(-m.M13, -m.M23, -m.M33, -m.M43);
    planes[FarIndex] = Plane(m.M13 - m.M14, m.M23 - m.M24, m.M33 - m.M34, m.M43 - m.M44);
    planes[LeftIndex] = Plane(-m.M14 - m.M11, -m.M24 - m.M21, -m.M34 - m.M31, -m.M44 - m.M41);
    planes[RightIndex] = Plane(m.M11 - m.M14, m.M21 - m.M24, m.M31 - m.M34, m.M41 - m.M44);
    planes[TopIndex] = Plane(m.M12 - m.M14, m.M22 - m.M24, m.M32 - m.M34, m.M42 - m.M44);
    planes[BottomIndex] = Plane(-m.M14 - m.M12, -m.M24 - m.M22, -m.M34 - m.M32, -m.M44 - m.M42);
    for (Plane& plane : planes) {
        NormalizePlane(plane);
    }
}

void BoundingFrustum::CreateCorners()
{
    const Plane& nearPlane = planes[NearIndex];
    const Plane& farPlane = planes[FarIndex];
    const Plane& left = planes[LeftIndex];
    const Plane& right = planes[RightIndex];
    const Plane& top = planes[TopIndex];
    const Plane& bottom = planes[BottomIndex];
    IntersectionPoint(nearPlane, left, top, corners[0]);
    IntersectionPoint(nearPlane, right, top, corners[1]);
    IntersectionPoint(nearPlane, right, bottom, corners[2]);
    IntersectionPoint(nearPlane, left, bottom, corners[3]);
    IntersectionPoint(farPlane, left, top, corners[4]);
    IntersectionPoint(farPlane, right, top, corners[5]);
    IntersectionPoint(farPlane, right, bottom, corners[6]);
    IntersectionPoint(farPlane, left, bottom, corners[7]);
    boxPrecheck = VRA::Internal::Math::FrustumBoxPrecheck(planes, corners);
}

void BoundingFrustum::NormalizePlane(Plane& plane)
{
    const float length = plane.Normal.Length();
    const float reciprocal = 1.0f / length;
    plane.Normal = Vector3(plane.Normal.X * reciprocal, plane.Normal.Y * reciprocal, plane.Normal.Z * reciprocal);
    plane.D = plane.D / length;
}

void BoundingFrustum::IntersectionPoint(const Plane& a, const Plane& b, const Plane& c, Vector3& result)
{
    const Vector3 bc = Vector3::Cross(b.Normal, c.Normal);
    const Vector3 ca = Vector3::Cross(c.Normal, a.Normal);
    const Vector3 ab = Vector3::Cross(a.Normal, b.Normal);
    const float f = -Vector3::Dot(a.Normal, bc);
    const Vector3 sum = (Vector3::Multiply(bc, a.D) + Vector3::Multiply(ca, b.D)) + Vector3::Multiply(ab, c.D);
    result = Vector3(sum.X / f, sum.Y / f, sum.Z / f);
}

std::vector<Vector3> BoundingFrustum::GetCorners() const
{
    return {corners.begin(), corners.end()};
}

void BoundingFrustum::GetCorners(std::vector<Vector3>& destination) const
{
    if (destination.size() < corners.size()) {
        throw System::ArgumentOutOfRangeException("corners");
    }
    std::copy(corners.begin(), corners.end(), destination.begin());
}

bool BoundingFrustum::ContainsPoint(const Vector3& point) const
{
    return std::none_of(planes.begin(), planes.end(), [&](const Plane& plane) {
        return static_cast<float>(distanceTo(plane, point)) > pointTolerance;
    });
}

ContainmentType BoundingFrustum::Contains(const Vector3& point) const
{
    return ContainsPoint(point) ? ContainmentType::Contains : ContainmentType::Disjoint;
}

ContainmentType BoundingFrustum::Contains(const BoundingBox& box) const
{
    bool crossesAPlane = false;
    for (const Plane& plane : planes) {
        switch (box.Intersects(plane)) {
        case PlaneIntersectionType::Front:
            return ContainmentType::Disjoint;
        case PlaneIntersectionType::Intersecting:
            crossesAPlane = true;
            break;
        case PlaneIntersectionType::Back:
            break;
        }
    }
    return crossesAPlane ? ContainmentType::Intersects : ContainmentType::Contains;
}

// Touching a plane from either side counts as crossing it.
ContainmentType BoundingFrustum::Contains(const BoundingSphere& sphere) const
{
    const double radius = sphere.Radius;
    bool wellInside = true;
    for (const Plane& plane : planes) {
        const double distance = distanceTo(plane, sphere.Center);
        if (distance > radius) {
            return ContainmentType::Disjoint;
        }
        if (!(distance < -radius)) {
            wellInside = false;
        }
    }
    return wellInside ? ContainmentType::Contains : ContainmentType::Intersects;
}

ContainmentType BoundingFrustum::Contains(const BoundingFrustum& frustum) const
{
    if (!Intersects(frustum)) {
        return ContainmentType::Disjoint;
    }
    for (const Vector3& corner : frustum.corners) {
        if (!ContainsPoint(corner)) {
            return ContainmentType::Intersects;
        }
    }
    return ContainmentType::Contains;
}

bool BoundingFrustum::Intersects(const BoundingFrustum& frustum) const
{
    const Vector3 start = startDirection(corners[0] - frustum.corners[0], corners[0] - frustum.corners[1]);
    return ConvexIntersects(corners, start,
        [&](const Vector3& direction) { return FarthestAlong(frustum.corners, direction); });
}

bool BoundingFrustum::Intersects(const BoundingBox& box) const
{
    using Verdict = VRA::Internal::Math::FrustumBoxPrecheck::Verdict;
    switch (boxPrecheck.Classify(box)) {
    case Verdict::Outside:
        return false;
    case Verdict::Inside:
        return true;
    case Verdict::Undecided:
        break;
    }
    return IntersectsByConvexTestInternal(box);
}

bool BoundingFrustum::IntersectsByConvexTestInternal(const BoundingBox& box) const
{
    const Vector3 start = startDirection(corners[0] - box.Min, corners[0] - box.Max);
    return ConvexIntersects(corners, start, [&](const Vector3& direction) {
        return Vector3(direction.X >= 0.0f ? box.Max.X : box.Min.X, direction.Y >= 0.0f ? box.Max.Y : box.Min.Y,
            direction.Z >= 0.0f ? box.Max.Z : box.Min.Z);
    });
}

bool BoundingFrustum::Intersects(const BoundingSphere& sphere) const
{
    const Vector3 start = startDirection(corners[0] - sphere.Center, Vector3::UnitX);
    return ConvexIntersects(corners, start, [&](const Vector3& direction) {
        const float scale = sphere.Radius / direction.Length();
        const Vector3& c = sphere.Center;
        return Vector3(static_cast<float>(double(c.X) + double(direction.X) * double(scale)),
            static_cast<float>(double(c.Y) + double(direction.Y) * double(scale)),
            static_cast<float>(double(c.Z) + double(direction.Z) * double(scale)));
    });
}

// A corner on the plane counts as behind it.
PlaneIntersectionType BoundingFrustum::Intersects(const Plane& plane) const
{
    auto inFront = [&](const Vector3& corner) {
        float along = 0.0f;
        Vector3::Dot(corner, plane.Normal, along);
        return double(along) + double(plane.D) > 0.0;
    };
    const bool firstInFront = inFront(corners[0]);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (inFront(corners[i]) != firstInFront) {
            return PlaneIntersectionType::Intersecting;
        }
    }
    return firstInFront ? PlaneIntersectionType::Front : PlaneIntersectionType::Back;
}

// Clips the ray's interval plane by plane: where the ray heads against a
// normal it enters, otherwise it leaves.
std::optional<float> BoundingFrustum::Intersects(const Ray& ray) const
{
    if (ContainsPoint(ray.Position)) {
        return 0.0f;
    }
    float entry = -std::numeric_limits<float>::max();
    float exit = std::numeric_limits<float>::max();
    for (const Plane& plane : planes) {
        const float approach = Vector3::Dot(ray.Direction, plane.Normal);
        const float offset = Vector3::Dot(ray.Position, plane.Normal) + plane.D;
        if (std::fabs(approach) < pointTolerance) {
            if (offset > 0.0f) {
                return std::nullopt;
            }
            continue;
        }
        const float t = (0.0f - offset) / approach;
        if (approach < 0.0f) {
            if (t > exit) {
                return std::nullopt;
            }
            if (t > entry) {
                entry = t;
            }
        } else {
            if (t < entry) {
                return std::nullopt;
            }
            if (t < exit) {
                exit = t;
            }
        }
    }
    if (entry >= 0.0f) {
        return entry;
    }
    if (exit >= 0.0f) {
        return exit;
    }
    return std::nullopt;
}

bool BoundingFrustum::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<BoundingFrustum>(&other);
    return value != nullptr && Equals(*value);
}

std::string BoundingFrustum::ToString() const
{
    return "{Near:" + planes[NearIndex].ToString() + " Far:" + planes[FarIndex].ToString()
        + " Left:" + planes[LeftIndex].ToString() + " Right:" + planes[RightIndex].ToString()
        + " Top:" + planes[TopIndex].ToString() + " Bottom:" + planes[BottomIndex].ToString() + "}";
}

std::string BoundingFrustum::getDebugDisplayStringProperty() const
{
    static constexpr const char* labels[] = {"Near( ", "Far( ", "Left( ", "Right( ", "Top( ", "Bottom( "};
    std::string text;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        text += labels[i];
        text += planes[i].ToString();
        text += i + 1 < planes.size() ? " ) \r\n" : " ) ";
    }
    return text;
}

}  // namespace Microsoft::Xna::Framework
