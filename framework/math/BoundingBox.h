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

class BoundingFrustum;
class BoundingSphere;
struct Plane;
struct Ray;

// Axis-aligned box given by its smallest and largest corner, taken as they
// are: nothing checks that Min lies below Max.
class BoundingBox : public System::IEquatable<BoundingBox> {
public:
    static const Vector3 MaxVector3;
    static const Vector3 MinVector3;

    Vector3 Min;
    Vector3 Max;

    BoundingBox() = default;
    BoundingBox(const Vector3& min, const Vector3& max) : Min(min), Max(max) {}

    // Points on a face are contained.
    ContainmentType Contains(const Vector3& point) const;
    void Contains(const Vector3& point, ContainmentType& result) const { result = Contains(point); }
    ContainmentType Contains(const BoundingBox& box) const;
    void Contains(const BoundingBox& box, ContainmentType& result) const { result = Contains(box); }
    ContainmentType Contains(const BoundingSphere& sphere) const;
    void Contains(const BoundingSphere& sphere, ContainmentType& result) const { result = Contains(sphere); }
    ContainmentType Contains(const BoundingFrustum& frustum) const;

    // Touching volumes overlap.
    bool Intersects(const BoundingBox& box) const;
    void Intersects(const BoundingBox& box, bool& result) const { result = Intersects(box); }
    bool Intersects(const BoundingSphere& sphere) const;
    void Intersects(const BoundingSphere& sphere, bool& result) const { result = Intersects(sphere); }
    bool Intersects(const BoundingFrustum& frustum) const;
    PlaneIntersectionType Intersects(const Plane& plane) const;
    void Intersects(const Plane& plane, PlaneIntersectionType& result) const { result = Intersects(plane); }
    std::optional<float> Intersects(const Ray& ray) const;
    void Intersects(const Ray& ray, std::optional<float>& result) const { result = Intersects(ray); }

    // The four corners at Max.Z, then the four at Min.Z, each group starting at
    // (Min.X, Max.Y) and going clockwise seen from +Z.
    std::vector<Vector3> GetCorners() const;
    // Fills elements 0 to 7 and leaves the size and any later elements alone.
    void GetCorners(std::vector<Vector3>& corners) const;

    // Throws ArgumentException for an empty vector.
    static BoundingBox CreateFromPoints(const std::vector<Vector3>& points);
    static BoundingBox CreateFromSphere(const BoundingSphere& sphere);
    static void CreateFromSphere(const BoundingSphere& sphere, BoundingBox& result);
    static BoundingBox CreateMerged(const BoundingBox& first, const BoundingBox& second);
    static void CreateMerged(const BoundingBox& first, const BoundingBox& second, BoundingBox& result);

    bool Equals(const BoundingBox& other) const override;
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const
    {
        return VRA::Internal::Math::HashSingles({Min.X, Min.Y, Min.Z, Max.X, Max.Y, Max.Z});
    }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;
};

inline constexpr Vector3 BoundingBox::MaxVector3{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
inline constexpr Vector3 BoundingBox::MinVector3{-3.4028235e38f, -3.4028235e38f, -3.4028235e38f};

inline bool operator==(const BoundingBox& a, const BoundingBox& b) { return a.Equals(b); }
inline bool operator!=(const BoundingBox& a, const BoundingBox& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
