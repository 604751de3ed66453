#include "framework/math/FrustumBoxPrecheck.h"

#include "framework/math/BoundingBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VRA::Internal::Math {

namespace {

// The convex test calls two sets overlapping once its distance estimate is
// below sqrt(4e-5) times the longest simplex point, about 0.0063 of it; the
// factor here leaves room for its rounding.
constexpr double outsideToleranceFactor = 0.0064;
// Room inside every plane for the convex test to close its simplex around the
// origin without stalling.
constexpr double insideMarginFactor = 1e-4;
// Rounding of the single-precision differences and dot products, relative to
// the magnitudes involved.
constexpr double roundingFactor = 1e-5;
// Bounds on the distances between frustum corners and box corners within
// which the convex test's sub-determinants (up to the seventh power of an
// edge) stay finite and normal in single precision.
constexpr double largestReach = 5e4;
constexpr double smallestFrustumRadius = 1e-2;
// Some corner must lie this far (relative to the frustum's size) behind each
// plane, or the frustum is too flat to decide insides.
constexpr double thicknessFactor = 1e-3;

constexpr int nearIndex = 0;
constexpr int farIndex = 1;
constexpr int leftIndex = 2;
constexpr int rightIndex = 3;
constexpr int topIndex = 4;

bool cornerIsOnPlane(int corner, int plane)
{
    switch (plane) {
    case nearIndex:
        return corner < 4;
    case farIndex:
        return corner >= 4;
    case leftIndex:
        return corner % 4 == 0 || corner % 4 == 3;
    case rightIndex:
        return corner % 4 == 1 || corner % 4 == 2;
    case topIndex:
        return corner % 4 == 0 || corner % 4 == 1;
    default:  // bottom
        return corner % 4 == 2 || corner % 4 == 3;
    }
}

// A pairwise tree, which the compiler can keep in vector registers. A NaN
// from an infinite box does no harm: such a box has no finite reach and is
// turned away before the maxima are read.
float largestOfEight(const float (&v)[8])
{
    const float a = std::max(std::max(v[0], v[4]), std::max(v[1], v[5]));
    const float b = std::max(std::max(v[2], v[6]), std::max(v[3], v[7]));
    return std::max(a, b);
}

double length(double x, double y, double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

FrustumBoxPrecheck::FrustumBoxPrecheck(const std::array<Plane, 6>& planes, const std::array<Vector3, 8>& corners)
{
    takePlanes(planes);
    if (!takeBoundingSphere(corners)) {
        return;
    }
    const bool consistent = measureCornerSlack(corners);
    decidesOutside_ = std::isfinite(cornerSlack_);
    decidesInside_ = decidesOutside_ && consistent;
}

void FrustumBoxPrecheck::takePlanes(const std::array<Plane, 6>& planes)
{
    for (int i = 0; i < 6; ++i) {
        normalX_[i] = planes[static_cast<std::size_t>(i)].Normal.X;
        normalY_[i] = planes[static_cast<std::size_t>(i)].Normal.Y;
        normalZ_[i] = planes[static_cast<std::size_t>(i)].Normal.Z;
        distance_[i] = planes[static_cast<std::size_t>(i)].D;
        normalXf_[i] = planes[static_cast<std::size_t>(i)].Normal.X;
        normalYf_[i] = planes[static_cast<std::size_t>(i)].Normal.Y;
        normalZf_[i] = planes[static_cast<std::size_t>(i)].Normal.Z;
        distancef_[i] = planes[static_cast<std::size_t>(i)].D;
        absNormalXf_[i] = std::fabs(normalXf_[i]);
        absNormalYf_[i] = std::fabs(normalYf_[i]);
        absNormalZf_[i] = std::fabs(normalZf_[i]);
    }
}

bool FrustumBoxPrecheck::takeBoundingSphere(const std::array<Vector3, 8>& corners)
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (const Vector3& corner : corners) {
        x += corner.X;
        y += corner.Y;
        z += corner.Z;
    }
    for (std::size_t k = 0; k < 8; ++k) {
        cornerX_[k] = corners[k].X;
        cornerY_[k] = corners[k].Y;
        cornerZ_[k] = corners[k].Z;
    }
    centerX_ = x / 8.0;
    centerY_ = y / 8.0;
    centerZ_ = z / 8.0;
    double radius = 0.0;
    for (const Vector3& corner : corners) {
        // NaN fails the comparison below and stays out of the maximum.
        const double d = length(corner.X - centerX_, corner.Y - centerY_, corner.Z - centerZ_);
        if (!(d <= largestReach)) {
            return false;
        }
        radius = std::max(radius, d);
    }
    radius_ = radius * (1.0 + roundingFactor);
    const double offset = length(centerX_, centerY_, centerZ_);
    return radius_ >= smallestFrustumRadius && offset + radius_ <= largestReach;
}

bool FrustumBoxPrecheck::measureCornerSlack(const std::array<Vector3, 8>& corners)
{
    double slack = 0.0;
    double offOwnPlane = 0.0;
    double shallowest = radius_;
    for (int p = 0; p < 6; ++p) {
        double depth = 0.0;
        for (int c = 0; c < 8; ++c) {
            const Vector3& corner = corners[static_cast<std::size_t>(c)];
            const double d = normalX_[p] * corner.X + normalY_[p] * corner.Y + normalZ_[p] * corner.Z + distance_[p];
            if (!std::isfinite(d)) {
                cornerSlack_ = d;
                return false;
            }
            slack = std::max(slack, d);
            depth = std::max(depth, -d);
            if (cornerIsOnPlane(c, p)) {
                offOwnPlane = std::max(offOwnPlane, std::fabs(d));
            }
        }
        shallowest = std::min(shallowest, depth);
    }
    const double scale = radius_ + length(centerX_, centerY_, centerZ_);
    const double rounding = roundingFactor * scale;
    cornerSlack_ = slack + rounding;
    // Only then are the planes the faces of the corners' hull.
    return slack <= rounding && offOwnPlane <= rounding && shallowest >= thicknessFactor * radius_;
}

FrustumBoxPrecheck::Verdict FrustumBoxPrecheck::Classify(const BoundingBox& box) const
{
    if (!decidesOutside_) {
        return Verdict::Undecided;
    }
    BoxShape shape;
    shape.halfX = (double(box.Max.X) - double(box.Min.X)) * 0.5;
    shape.halfY = (double(box.Max.Y) - double(box.Min.Y)) * 0.5;
    shape.halfZ = (double(box.Max.Z) - double(box.Min.Z)) * 0.5;
    // Also false for NaN: inverted and non-finite boxes go to the convex test.
    if (!(shape.halfX >= 0.0 && shape.halfY >= 0.0 && shape.halfZ >= 0.0)) {
        return Verdict::Undecided;
    }
    shape.x = (double(box.Max.X) + double(box.Min.X)) * 0.5;
    shape.y = (double(box.Max.Y) + double(box.Min.Y)) * 0.5;
    shape.z = (double(box.Max.Z) + double(box.Min.Z)) * 0.5;
    // How far the box reaches out of each plane, and how far it stays in, in
    // single precision: its rounding is far inside the allowance below. The
    // two padding planes never count.
    const auto x = static_cast<float>(shape.x);
    const auto y = static_cast<float>(shape.y);
    const auto z = static_cast<float>(shape.z);
    const auto halfX = static_cast<float>(shape.halfX);
    const auto halfY = static_cast<float>(shape.halfY);
    const auto halfZ = static_cast<float>(shape.halfZ);
    float out[paddedPlaneCount];
    float in[paddedPlaneCount];
    for (int i = 0; i < paddedPlaneCount; ++i) {
        const float center = (normalXf_[i] * x + normalYf_[i] * y) + (normalZf_[i] * z + distancef_[i]);
        const float spread = absNormalXf_[i] * halfX + absNormalYf_[i] * halfY + absNormalZf_[i] * halfZ;
        out[i] = center - spread;
        in[i] = center + spread;
    }
    const double farthestOut = largestOfEight(out);
    const double nearestIn = largestOfEight(in);
    // No point of the convex test's Minkowski difference lies farther out.
    // Sums of magnitudes bound the other lengths without square roots.
    const double reach = length(shape.x - centerX_, shape.y - centerY_, shape.z - centerZ_) + radius_
        + (shape.halfX + shape.halfY + shape.halfZ);
    if (!(reach <= largestReach)) {
        return Verdict::Undecided;
    }
    const double rounding =
        roundingFactor * (reach + std::fabs(shape.x) + std::fabs(shape.y) + std::fabs(shape.z)) + cornerSlack_;
    if (farthestOut > 0.0) {
        // The tighter bound costs eight distances; only boxes near a plane need it.
        const bool clear = farthestOut > outsideToleranceFactor * reach + rounding
            || farthestOut > outsideToleranceFactor * tightReach(shape) + rounding;
        return clear ? Verdict::Outside : Verdict::Undecided;
    }
    if (!decidesInside_) {
        return Verdict::Undecided;
    }
    const double insideMargin = insideMarginFactor * reach + rounding;
    return nearestIn < -insideMargin || hasDeepCorner(shape, insideMargin) ? Verdict::Inside : Verdict::Undecided;
}

double FrustumBoxPrecheck::tightReach(const BoxShape& shape) const
{
    double farthest = 0.0;
    for (int k = 0; k < 8; ++k) {
        // The box corner farthest from this frustum corner.
        farthest = std::max(farthest,
            length(std::fabs(cornerX_[k] - shape.x) + shape.halfX, std::fabs(cornerY_[k] - shape.y) + shape.halfY,
                std::fabs(cornerZ_[k] - shape.z) + shape.halfZ));
    }
    return farthest * (1.0 + roundingFactor);
}

// Whether one box corner lies behind every plane by the margin: then the box
// and the frustum overlap around it even when the box crosses planes.
bool FrustumBoxPrecheck::hasDeepCorner(const BoxShape& shape, double margin) const
{
    for (int i = 0; i < 6; ++i) {
        const double x = normalX_[i] >= 0.0 ? shape.x - shape.halfX : shape.x + shape.halfX;
        const double y = normalY_[i] >= 0.0 ? shape.y - shape.halfY : shape.y + shape.halfY;
        const double z = normalZ_[i] >= 0.0 ? shape.z - shape.halfZ : shape.z + shape.halfZ;
        bool deep = true;
        for (int j = 0; j < 6 && deep; ++j) {
            deep = normalX_[j] * x + normalY_[j] * y + normalZ_[j] * z + distance_[j] < -margin;
        }
        if (deep) {
            return true;
        }
    }
    return false;
}

}  // namespace VRA::Internal::Math
