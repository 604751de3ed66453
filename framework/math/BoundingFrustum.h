#pragma once

#include "framework/math/ContainmentType.h"
#include "framework/math/FrustumBoxPrecheck.h"
#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/PlaneIntersectionType.h"
#include "framework/math/Vector3.h"
#include "runtime/IEquatable.h"

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

class BoundingBox;
class BoundingSphere;
struct Ray;

// The convex volume cut out by a view-projection matrix: six planes whose
// normals point outwards, and their eight corners. Both always follow the
// matrix.
class BoundingFrustum : public System::IEquatable<BoundingFrustum> {
public:
    explicit BoundingFrustum(Matrix value);

    Matrix getMatrixProperty() const { return matrix; }
    void setMatrixProperty(Matrix value);

    Plane getNearProperty() const { return planes[NearIndex]; }
    Plane getFarProperty() const { return planes[FarIndex]; }
    Plane getLeftProperty() const { return planes[LeftIndex]; }
    Plane getRightProperty() const { return planes[RightIndex]; }
    Plane getTopProperty() const { return planes[TopIndex]; }
    Plane getBottomProperty() const { return planes[BottomIndex]; }

    // The near corners then the far ones, each group as left-top, right-top,
    // right-bottom, left-bottom.
    std::vector<Vector3> GetCorners() const;
    // Fills elements 0 to 7 and leaves the size and any later elements alone.
    void GetCorners(std::vector<Vector3>& corners) const;

    // Points up to 1e-5 outside a plane still count as inside.
    ContainmentType Contains(const Vector3& point) const;
    void Contains(const Vector3& point, ContainmentType& result) const { result = Contains(point); }
    ContainmentType Contains(const BoundingBox& box) const;
    void Contains(const BoundingBox& box, ContainmentType& result) const { result = Contains(box); }
    ContainmentType Contains(const BoundingSphere& sphere) const;
    void Contains(const BoundingSphere& sphere, ContainmentType& result) const { result = Contains(sphere); }
    ContainmentType Contains(const BoundingFrustum& frustum) const;

    bool Intersects(const BoundingFrustum& frustum) const;
    // Clear cases are decided from the planes; the answer is always the
    // convex test's.
    bool Intersects(const BoundingBox& box) const;
    void Intersects(const BoundingBox& box, bool& result) const { result = Intersects(box); }
    bool IntersectsByConvexTestInternal(const BoundingBox& box) const;
    bool Intersects(const BoundingSphere& sphere) const;
    void Intersects(const BoundingSphere& sphere, bool& result) const { result = Intersects(sphere); }
    PlaneIntersectionType Intersects(const Plane& plane) const;
    void Intersects(const Plane& plane, PlaneIntersectionType& result) const { result = Intersects(plane); }
    // The distance at which the ray enters, 0 when it starts inside.
    std::optional<float> Intersects(const Ray& ray) const;
    void Intersects(const Ray& ray, std::optional<float>& result) const { result = Intersects(ray); }

    bool Equals(const BoundingFrustum& other) const override { return matrix == other.matrix; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const { return matrix.GetHashCode(); }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;

    void CreatePlanes();
    void CreateCorners();
    // Scales the normal to unit length; D is divided by the same length.
    static void NormalizePlane(Plane& plane);
    static void IntersectionPoint(const Plane& a, const Plane& b, const Plane& c, Vector3& result);

private:
    enum PlaneIndex { NearIndex, FarIndex, LeftIndex, RightIndex, TopIndex, BottomIndex };

    bool ContainsPoint(const Vector3& point) const;

    Matrix matrix;
    std::array<Vector3, 8> corners;
    std::array<Plane, 6> planes;
    VRA::Internal::Math::FrustumBoxPrecheck boxPrecheck;
};

inline bool operator==(const BoundingFrustum& a, const BoundingFrustum& b) { return a.Equals(b); }
inline bool operator!=(const BoundingFrustum& a, const BoundingFrustum& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
