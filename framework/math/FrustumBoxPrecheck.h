#pragma once

#include "framework/math/Plane.h"
#include "framework/math/Vector3.h"

#include <array>

namespace Microsoft::Xna::Framework {
class BoundingBox;
}

namespace VRA::Internal::Math {

// The clear answers of a frustum-box overlap, worked out from the planes
// alone: a box beyond one plane by more than the convex test's tolerance, or
// a box inside every plane with room to spare. Everything else is left to
// the convex test, and so is every input its single-precision arithmetic
// could treat differently: non-finite or inverted boxes, flat or inconsistent
// frusta, and sizes at which its determinants would overflow or underflow.
class FrustumBoxPrecheck {
public:
    using Plane = Microsoft::Xna::Framework::Plane;
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using BoundingBox = Microsoft::Xna::Framework::BoundingBox;

    enum class Verdict { Outside, Inside, Undecided };

    // Decides nothing.
    FrustumBoxPrecheck() = default;
    // Planes as near, far, left, right, top, bottom, normals outwards; corners
    // in the frustum's order.
    FrustumBoxPrecheck(const std::array<Plane, 6>& planes, const std::array<Vector3, 8>& corners);

    Verdict Classify(const BoundingBox& box) const;

private:
    struct BoxShape {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double halfX = 0.0;
        double halfY = 0.0;
        double halfZ = 0.0;
    };

    // The longest distance from a frustum corner to a box corner, bounded.
    double tightReach(const BoxShape& shape) const;
    bool hasDeepCorner(const BoxShape& shape, double margin) const;
    void takePlanes(const std::array<Plane, 6>& planes);
    bool takeBoundingSphere(const std::array<Vector3, 8>& corners);
    // How far the corners stray outside the planes; false when a corner is
    // not on its own three planes or the frustum has no thickness.
    bool measureCornerSlack(const std::array<Vector3, 8>& corners);

    double normalX_[6]{};
    double normalY_[6]{};
    double normalZ_[6]{};
    double distance_[6]{};
    // The same planes in single precision, padded to a multiple of four with
    // planes no box can be outside of.
    static constexpr int paddedPlaneCount = 8;
    float normalXf_[paddedPlaneCount]{};
    float normalYf_[paddedPlaneCount]{};
    float normalZf_[paddedPlaneCount]{};
    float distancef_[paddedPlaneCount]{-1e30f, -1e30f, -1e30f, -1e30f, -1e30f, -1e30f, -1e30f, -1e30f};
    float absNormalXf_[paddedPlaneCount]{};
    float absNormalYf_[paddedPlaneCount]{};
    float absNormalZf_[paddedPlaneCount]{};
    double cornerX_[8]{};
    double cornerY_[8]{};
    double cornerZ_[8]{};
    double centerX_ = 0.0;
    double centerY_ = 0.0;
    double centerZ_ = 0.0;
    double radius_ = 0.0;
    // The largest distance of a corner outside any plane.
    double cornerSlack_ = 0.0;
    bool decidesOutside_ = false;
    bool decidesInside_ = false;
};

}  // namespace VRA::Internal::Math
