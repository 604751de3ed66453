#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/Ray.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/CultureInfo.h"

#include "framework/math/tests/MathTestSupport.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

// x and y from -1 to 1, z from 0 to 1.
const BoundingFrustum identity(Matrix::getIdentityProperty());

// A camera turned half a radian about Y and moved, times a perspective
// projection (near 0.1, far 100).
const Matrix viewProjection(1.1400131f, 0.0f, -0.479905456f, -0.47942555f, 0.0f, 1.73205078f, 0.0f, 0.0f,
    -0.622792006f, 0.0f, -0.878461003f, -0.87758255f, -3.89711404f, -3.46410155f, 9.9099102f, 10.0f);

struct PlaneBits {
    std::uint32_t x, y, z, d;
};

void expectPlane(const Plane& plane, const PlaneBits& expected, const char* name)
{
    EXPECT_EQ(bits(plane.Normal.X), expected.x) << name;
    EXPECT_EQ(bits(plane.Normal.Y), expected.y) << name;
    EXPECT_EQ(bits(plane.Normal.Z), expected.z) << name;
    EXPECT_EQ(bits(plane.D), expected.d) << name;
}

void expectCorner(const Vector3& corner, std::uint32_t x, std::uint32_t y, std::uint32_t z, int index)
{
    EXPECT_EQ(bits(corner.X), x) << "corner " << index;
    EXPECT_EQ(bits(corner.Y), y) << "corner " << index;
    EXPECT_EQ(bits(corner.Z), z) << "corner " << index;
}

TEST(BoundingFrustumShape, IdentityPlanesPointOutwards)
{
    EXPECT_EQ(identity.getNearProperty(), Plane(0, 0, -1, 0));
    EXPECT_EQ(identity.getFarProperty(), Plane(0, 0, 1, -1));
    EXPECT_EQ(identity.getLeftProperty(), Plane(-1, 0, 0, -1));
    EXPECT_EQ(identity.getRightProperty(), Plane(1, 0, 0, -1));
    EXPECT_EQ(identity.getTopProperty(), Plane(0, 1, 0, -1));
    EXPECT_EQ(identity.getBottomProperty(), Plane(0, -1, 0, -1));

    const std::vector<Vector3> expected = {Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0),
        Vector3(-1, -1, 0), Vector3(-1, 1, 1), Vector3(1, 1, 1), Vector3(1, -1, 1), Vector3(-1, -1, 1)};
    EXPECT_EQ(identity.GetCorners(), expected);
    EXPECT_EQ(identity.getMatrixProperty(), Matrix::getIdentityProperty());
}

TEST(BoundingFrustumShape, PerspectivePlanesAndCornersToTheBit)
{
    const BoundingFrustum frustum(viewProjection);
    expectPlane(frustum.getNearProperty(), {0x3EF57744, 0x80000000, 0x3F60A940, 0xC11E6667}, "near");
    expectPlane(frustum.getFarProperty(), {0xBEF577D4, 0x00000000, 0xBF60A919, 0xC2B40023}, "far");
    expectPlane(frustum.getLeftProperty(), {0xBECE5012, 0x80000000, 0x3F6A4BDA, 0xC06E4124}, "left");
    expectPlane(frustum.getRightProperty(), {0x3F7CE3A1, 0x00000000, 0x3E1F26A0, 0xC107A273}, "right");
    expectPlane(frustum.getTopProperty(), {0x3E757744, 0x3F5DB3D7, 0x3EE0A940, 0xC0D76CF6}, "top");
    expectPlane(frustum.getBottomProperty(), {0x3E757744, 0xBF5DB3D7, 0x3EE0A940, 0xC0512614}, "bottom");

    const std::uint32_t expected[8][3] = {
        {0x40E9F7D8, 0x4003B1ED, 0x40E92C9F},
        {0x40EE4AAE, 0x4003B1ED, 0x40E6CFF6},
        {0x40EE4AAE, 0x3FF89C28, 0x40E6CFF6},
        {0x40E9F7D8, 0x3FF89C28, 0x40E92C9F},
        {0xC2D824C1, 0x426EF09F, 0xC22E0ECF},
        {0x41D853CC, 0x426EF10E, 0xC2EAA7CB},
        {0x41D853CC, 0xC25EF10E, 0xC2EAA7CB},
        {0xC2D824C1, 0xC25EF09D, 0xC22E0ECF},
    };
    const std::vector<Vector3> corners = frustum.GetCorners();
    ASSERT_EQ(corners.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        expectCorner(corners[static_cast<std::size_t>(i)], expected[i][0], expected[i][1], expected[i][2], i);
    }
}

TEST(BoundingFrustumShape, NormalizePlaneDividesTheDistance)
{
    Plane plane(1, 0, 1, 3);
    BoundingFrustum::NormalizePlane(plane);
    EXPECT_BITS(plane.Normal.X, 0x3F3504F3);
    EXPECT_BITS(plane.Normal.Z, 0x3F3504F3);
    EXPECT_BITS(plane.D, 0x4007C3B7);  // multiplying by the reciprocal would give ...B6
}

TEST(BoundingFrustumShape, SettingTheMatrixRebuildsPlanesAndCorners)
{
    BoundingFrustum frustum(viewProjection);
    frustum.setMatrixProperty(Matrix::getIdentityProperty());
    EXPECT_EQ(frustum, identity);
    EXPECT_EQ(frustum.getRightProperty(), Plane(1, 0, 0, -1));
    EXPECT_EQ(frustum.GetCorners(), identity.GetCorners());
}

TEST(BoundingFrustumShape, GetCornersIntoAVector)
{
    std::vector<Vector3> longer(10, Vector3(-7));
    identity.GetCorners(longer);
    ASSERT_EQ(longer.size(), 10u);
    EXPECT_EQ(std::vector<Vector3>(longer.begin(), longer.begin() + 8), identity.GetCorners());
    EXPECT_EQ(longer[8], Vector3(-7));
    EXPECT_EQ(longer[9], Vector3(-7));

    std::vector<Vector3> shorter(7, Vector3(-7));
    try {
        identity.GetCorners(shorter);
        FAIL() << "no exception";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Specified argument was out of the range of valid values. (Parameter 'corners')");
    }
    EXPECT_EQ(shorter, std::vector<Vector3>(7, Vector3(-7)));
}

TEST(BoundingFrustumContains, PointsWithinTheToleranceAreInside)
{
    const struct {
        Vector3 point;
        ContainmentType expected;
    } cases[] = {
        {Vector3(0, 0, 0.5f), ContainmentType::Contains},
        {Vector3(1, 1, 1), ContainmentType::Contains},
        {Vector3(0, 0, -1e-5f), ContainmentType::Contains},
        {Vector3(1.000005f, 0, 0.5f), ContainmentType::Contains},
        {Vector3(0, 0, -2e-5f), ContainmentType::Disjoint},
        {Vector3(1.0001f, 0, 0.5f), ContainmentType::Disjoint},
        {Vector3(0, -3, 0.5f), ContainmentType::Disjoint},
    };
    for (const auto& c : cases) {
        ContainmentType viaReference = ContainmentType::Intersects;
        identity.Contains(c.point, viaReference);
        EXPECT_EQ(identity.Contains(c.point), c.expected) << c.point.ToString();
        EXPECT_EQ(viaReference, c.expected) << c.point.ToString();
    }
}

TEST(BoundingFrustumContains, BoxesPlaneByPlane)
{
    const struct {
        const char* name;
        BoundingBox box;
        ContainmentType expected;
    } cases[] = {
        {"inside", BoundingBox(Vector3(-0.5f, -0.5f, 0.25f), Vector3(0.5f, 0.5f, 0.75f)), ContainmentType::Contains},
        {"filling it exactly", BoundingBox(Vector3(-1, -1, 0), Vector3(1, 1, 1)), ContainmentType::Intersects},
        {"crossing the far plane", BoundingBox(Vector3(-0.5f), Vector3(0.5f, 0.5f, 2)), ContainmentType::Intersects},
        {"enclosing it", BoundingBox(Vector3(-5), Vector3(5)), ContainmentType::Intersects},
        // The near plane cuts it, but it lies wholly in front of the right one.
        {"beside, cut by near", BoundingBox(Vector3(1.5f, -0.5f, -0.5f), Vector3(2, 0.5f, 0.5f)),
            ContainmentType::Disjoint},
        {"behind", BoundingBox(Vector3(-0.5f, -0.5f, -2), Vector3(0.5f, 0.5f, -1)), ContainmentType::Disjoint},
    };
    for (const auto& c : cases) {
        ContainmentType viaReference = ContainmentType::Disjoint;
        identity.Contains(c.box, viaReference);
        EXPECT_EQ(identity.Contains(c.box), c.expected) << c.name;
        EXPECT_EQ(viaReference, c.expected) << c.name;
    }
}

TEST(BoundingFrustumContains, SpheresTouchingAPlaneFromEitherSideIntersect)
{
    const struct {
        const char* name;
        BoundingSphere sphere;
        ContainmentType contains;
        bool intersects;
    } cases[] = {
        {"inside", BoundingSphere(Vector3(0, 0, 0.5f), 0.25f), ContainmentType::Contains, true},
        {"touching near and far inside", BoundingSphere(Vector3(0, 0, 0.5f), 0.5f), ContainmentType::Intersects,
            true},
        {"touching right outside", BoundingSphere(Vector3(2, 0, 0.5f), 1), ContainmentType::Intersects, true},
        {"beyond right", BoundingSphere(Vector3(2.5f, 0, 0.5f), 1), ContainmentType::Disjoint, false},
        {"enclosing it", BoundingSphere(Vector3(0, 0, 0.5f), 10), ContainmentType::Intersects, true},
        // Within the radius of two planes, yet clear of the edge between them:
        // the plane test cannot see that, the overlap test can.
        {"off an edge", BoundingSphere(Vector3(1.5f, 1.5f, 0.5f), 0.6f), ContainmentType::Intersects, false},
    };
    for (const auto& c : cases) {
        ContainmentType contains = ContainmentType::Disjoint;
        bool intersects = !c.intersects;
        identity.Contains(c.sphere, contains);
        identity.Intersects(c.sphere, intersects);
        EXPECT_EQ(identity.Contains(c.sphere), c.contains) << c.name;
        EXPECT_EQ(contains, c.contains) << c.name;
        EXPECT_EQ(identity.Intersects(c.sphere), c.intersects) << c.name;
        EXPECT_EQ(intersects, c.intersects) << c.name;
        EXPECT_EQ(c.sphere.Intersects(identity), c.intersects) << c.name;
    }
}

TEST(BoundingFrustumIntersects, Boxes)
{
    const struct {
        const char* name;
        BoundingBox box;
        bool expected;
    } cases[] = {
        {"inside", BoundingBox(Vector3(-0.5f, -0.5f, 0.25f), Vector3(0.5f, 0.5f, 0.75f)), true},
        {"overlapping a corner", BoundingBox(Vector3(0.5f, 0.5f, 0.5f), Vector3(3)), true},
        {"enclosing it", BoundingBox(Vector3(-5), Vector3(5)), true},
        {"far beyond a side", BoundingBox(Vector3(10, -0.5f, 0.25f), Vector3(11, 0.5f, 0.75f)), false},
        {"just beyond a side", BoundingBox(Vector3(1.1f, -0.5f, 0.25f), Vector3(2, 0.5f, 0.75f)), false},
        // Gaps below about 0.6 % of the volumes' reach count as touching.
        {"within the tolerance", BoundingBox(Vector3(1.01f, -0.5f, 0.25f), Vector3(2, 0.5f, 0.75f)), true},
        {"off an edge", BoundingBox(Vector3(1.1f, 1.1f, 0), Vector3(2, 2, 1)), false},
        {"thin slab through it", BoundingBox(Vector3(-3, -3, 0.5f), Vector3(3, 3, 0.5f)), true},
    };
    for (const auto& c : cases) {
        bool viaReference = !c.expected;
        identity.Intersects(c.box, viaReference);
        EXPECT_EQ(identity.Intersects(c.box), c.expected) << c.name;
        EXPECT_EQ(viaReference, c.expected) << c.name;
        EXPECT_EQ(c.box.Intersects(identity), c.expected) << c.name;
    }
}

TEST(BoundingFrustumIntersects, FrustumsIncludingAnIdenticalOne)
{
    const struct {
        const char* name;
        Matrix matrix;
        bool intersects;
        ContainmentType contains;
    } cases[] = {
        // Equal first corners: the start direction falls back to corner 1.
        {"the same", Matrix::getIdentityProperty(), true, ContainmentType::Contains},
        {"half the size", Matrix::CreateScale(2), true, ContainmentType::Contains},
        {"shifted half way", Matrix::CreateTranslation(0.5f, 0, 0), true, ContainmentType::Intersects},
        {"shifted away", Matrix::CreateTranslation(5, 0, 0), false, ContainmentType::Disjoint},
        {"behind it", Matrix::CreateTranslation(0, 0, 5), false, ContainmentType::Disjoint},
    };
    for (const auto& c : cases) {
        const BoundingFrustum other(c.matrix);
        EXPECT_EQ(identity.Intersects(other), c.intersects) << c.name;
        EXPECT_EQ(identity.Contains(other), c.contains) << c.name;
    }
}

TEST(BoundingFrustumIntersects, PlanesByTheSideOfEveryCorner)
{
    const struct {
        Plane plane;
        PlaneIntersectionType expected;
    } cases[] = {
        {Plane(0, 0, -1, 0), PlaneIntersectionType::Back},  // its own near plane: corners on it are not in front
        {Plane(0, 0, 1, -1), PlaneIntersectionType::Back},  // its own far plane
        {Plane(0, 0, 1, 0), PlaneIntersectionType::Intersecting},
        {Plane(0, 0, 1, 0.5f), PlaneIntersectionType::Front},
        {Plane(1, 1, 0, -1), PlaneIntersectionType::Intersecting},
        {Plane(1, 1, 0, -2.5f), PlaneIntersectionType::Back},
    };
    for (const auto& c : cases) {
        PlaneIntersectionType viaReference = PlaneIntersectionType::Front;
        identity.Intersects(c.plane, viaReference);
        EXPECT_EQ(identity.Intersects(c.plane), c.expected) << c.plane.ToString();
        EXPECT_EQ(viaReference, c.expected) << c.plane.ToString();
        EXPECT_EQ(c.plane.Intersects(identity), c.expected) << c.plane.ToString();
    }
}

TEST(BoundingFrustumIntersects, RaysEnterThroughTheNearestPlane)
{
    const struct {
        const char* name;
        Ray ray;
        std::optional<float> expected;
    } cases[] = {
        {"starting inside", Ray(Vector3(0, 0, 0.5f), Vector3(1, 2, 3)), 0.0f},
        {"towards the near plane", Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)), 5.0f},
        {"half speed", Ray(Vector3(0.5f, 0.5f, -5), Vector3(0, 0, 2)), 2.5f},
        {"back through the far plane", Ray(Vector3(0, 0, 5), Vector3(0, 0, -1)), 4.0f},
        {"pointing away", Ray(Vector3(0, 0, -5), Vector3(0, 0, -1)), std::nullopt},
        {"parallel outside a side", Ray(Vector3(2, 0, -5), Vector3(0, 0, 1)), std::nullopt},
        {"passing a corner", Ray(Vector3(-3, 0, -1), Vector3(1, 0, 0.1f)), std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<float> viaReference = -1.0f;
        identity.Intersects(c.ray, viaReference);
        EXPECT_EQ(identity.Intersects(c.ray), c.expected) << c.name;
        EXPECT_EQ(viaReference, c.expected) << c.name;
        EXPECT_EQ(c.ray.Intersects(identity), c.expected) << c.name;
    }
}

// Deterministic pseudo-random volumes around the perspective frustum: the
// overlap test must agree with the plane tests wherever those are certain,
// that is when a plane separates by more than the overlap test's tolerance
// (relative to the size of the volumes) or the volume's centre lies well
// inside.
class FrustumAgreement : public ::testing::Test {
protected:
    float next(float low, float high)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const auto unit = static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
        return low + (high - low) * unit;
    }

    Vector3 nextPoint()
    {
        // The frustum runs from about (7, 2, 7) out to z = -117 and x = -108.
        return Vector3(next(-120, 40), next(-70, 70), next(-130, 15));
    }

    // Well above the overlap test's tolerance, which grows with the distance
    // between the points it compares.
    double separationMargin(const Vector3& center, float extent) const
    {
        double reach = 0;
        for (const Vector3& corner : frustum.GetCorners()) {
            reach = std::max(reach, double(Vector3::Distance(corner, center)));
        }
        return 0.01 * (reach + extent);
    }

    static double worstDistance(const BoundingFrustum& frustum, const Vector3& point)
    {
        const Plane planes[] = {frustum.getNearProperty(), frustum.getFarProperty(), frustum.getLeftProperty(),
            frustum.getRightProperty(), frustum.getTopProperty(), frustum.getBottomProperty()};
        double worst = -1e30;
        for (const Plane& p : planes) {
            worst = std::max(worst, double(p.DotCoordinate(point)));
        }
        return worst;
    }

    const BoundingFrustum frustum{viewProjection};
    std::uint64_t state = 12345;
};

TEST_F(FrustumAgreement, BoxesAndSpheres)
{
    int separated = 0;
    int inside = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 center = nextPoint();
        const Vector3 half(next(0.1f, 15), next(0.1f, 15), next(0.1f, 15));
        const BoundingBox box(center - half, center + half);
        const bool boxOverlaps = frustum.Intersects(box);
        const auto margin = static_cast<float>(separationMargin(center, half.Length()));
        const BoundingBox grown(box.Min - Vector3(margin), box.Max + Vector3(margin));
        if (frustum.Contains(grown) == ContainmentType::Disjoint) {
            EXPECT_FALSE(boxOverlaps) << "separated box " << box.ToString();
            ++separated;
        } else if (worstDistance(frustum, center) < -0.01) {
            EXPECT_TRUE(boxOverlaps) << "box around an inner point " << box.ToString();
            ++inside;
        }

        const BoundingSphere sphere(center, half.X);
        const bool sphereOverlaps = frustum.Intersects(sphere);
        const double worst = worstDistance(frustum, center);
        if (worst > double(sphere.Radius) + separationMargin(center, sphere.Radius)) {
            EXPECT_FALSE(sphereOverlaps) << "separated sphere " << sphere.ToString();
            ++separated;
        } else if (worst < -0.01) {
            EXPECT_TRUE(sphereOverlaps) << "sphere around an inner point " << sphere.ToString();
            ++inside;
        }
    }
    // The samples must reach both kinds of certain case.
    EXPECT_GT(separated, 500) << inside;
    EXPECT_GT(inside, 500) << separated;
}

TEST(BoundingFrustumOthers, BoxAndSphereContainingAFrustum)
{
    const struct {
        const char* name;
        BoundingBox box;
        ContainmentType expected;
    } boxes[] = {
        {"enclosing", BoundingBox(Vector3(-1, -1, 0), Vector3(1, 1, 1)), ContainmentType::Contains},
        {"inside it", BoundingBox(Vector3(-0.5f, -0.5f, 0.25f), Vector3(0.5f, 0.5f, 0.75f)),
            ContainmentType::Intersects},
        {"apart", BoundingBox(Vector3(5), Vector3(6)), ContainmentType::Disjoint},
    };
    for (const auto& c : boxes) {
        EXPECT_EQ(c.box.Contains(identity), c.expected) << c.name;
    }

    const struct {
        const char* name;
        BoundingSphere sphere;
        ContainmentType expected;
    } spheres[] = {
        {"enclosing", BoundingSphere(Vector3(0, 0, 0.5f), 1.5f), ContainmentType::Contains},
        {"through its corners", BoundingSphere(Vector3(0, 0, 0.5f), 1.4f), ContainmentType::Intersects},
        {"apart", BoundingSphere(Vector3(5, 0, 0), 1), ContainmentType::Disjoint},
    };
    for (const auto& c : spheres) {
        EXPECT_EQ(c.sphere.Contains(identity), c.expected) << c.name;
    }
}

TEST(BoundingFrustumOthers, SphereFromTheCorners)
{
    const BoundingSphere sphere = BoundingSphere::CreateFromFrustum(identity);
    EXPECT_BITS(sphere.Center.X, 0xBC4DEB64);
    EXPECT_BITS(sphere.Center.Y, 0x3D9D0509);
    EXPECT_BITS(sphere.Center.Z, 0x3E2168AA);
    EXPECT_BITS(sphere.Radius, 0x3FD9C12A);
    EXPECT_EQ(sphere, BoundingSphere::CreateFromPoints(identity.GetCorners()));
}

TEST(BoundingFrustumIdentity, EqualityFollowsTheMatrix)
{
    const BoundingFrustum same(Matrix::getIdentityProperty());
    EXPECT_TRUE(same == identity);
    EXPECT_FALSE(same != identity);
    EXPECT_EQ(same.GetHashCode(), identity.GetHashCode());
    EXPECT_EQ(identity.GetHashCode(), Matrix::getIdentityProperty().GetHashCode());
    EXPECT_TRUE(identity != BoundingFrustum(viewProjection));

    Matrix withNaN = Matrix::getIdentityProperty();
    withNaN.M42 = NaN;
    const BoundingFrustum broken(withNaN);
    EXPECT_FALSE(broken == broken);

    EXPECT_TRUE(identity.Equals(std::any(same)));
    EXPECT_FALSE(identity.Equals(std::any(Matrix::getIdentityProperty())));
    EXPECT_FALSE(identity.Equals(std::any()));
}

TEST(BoundingFrustumText, PlanesInOrder)
{
    System::Globalization::CultureInfo::setCurrentCultureProperty(nullptr);
    System::Globalization::CultureInfo::setDefaultThreadCurrentCultureProperty(nullptr);
    EXPECT_EQ(identity.ToString(),
        "{Near:{Normal:{X:0 Y:0 Z:-1} D:0} Far:{Normal:{X:0 Y:0 Z:1} D:-1} Left:{Normal:{X:-1 Y:0 Z:0} D:-1} "
        "Right:{Normal:{X:1 Y:0 Z:0} D:-1} Top:{Normal:{X:0 Y:1 Z:0} D:-1} Bottom:{Normal:{X:0 Y:-1 Z:0} D:-1}}");
    EXPECT_EQ(identity.getDebugDisplayStringProperty(),
        "Near( {Normal:{X:0 Y:0 Z:-1} D:0} ) \r\n"
        "Far( {Normal:{X:0 Y:0 Z:1} D:-1} ) \r\n"
        "Left( {Normal:{X:-1 Y:0 Z:0} D:-1} ) \r\n"
        "Right( {Normal:{X:1 Y:0 Z:0} D:-1} ) \r\n"
        "Top( {Normal:{X:0 Y:1 Z:0} D:-1} ) \r\n"
        "Bottom( {Normal:{X:0 Y:-1 Z:0} D:-1} ) ");
}

}  // namespace
