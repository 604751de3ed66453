#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/Ray.h"
#include "runtime/ArgumentException.h"
#include "runtime/CultureInfo.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

const BoundingSphere unitSphere(Vector3(0, 0, 0), 1.0f);

// Bypasses the constructor, as a caller writing the public field can.
BoundingSphere withRadiusField(Vector3 center, float radius)
{
    BoundingSphere sphere;
    sphere.Center = center;
    sphere.Radius = radius;
    return sphere;
}

void expectSphere(const BoundingSphere& actual, std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t r)
{
    EXPECT_BITS(actual.Center.X, x);
    EXPECT_BITS(actual.Center.Y, y);
    EXPECT_BITS(actual.Center.Z, z);
    EXPECT_BITS(actual.Radius, r);
}

TEST(BoundingSphereTransform, RadiusFollowsTheLongestBasisRow)
{
    const struct {
        const char* name;
        Matrix matrix;
        float radius;
    } cases[] = {
        {"scale (1, 3, 2)", Matrix::CreateScale(1, 3, 2), 4.5f},
        {"longest row first", Matrix(0, 3, 4, 0, 1, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 1), 7.5f},
        {"longest row in the middle", Matrix(1, 2, 2, 0, 0, 3, 4, 0, 2, 0, 0, 0, 0, 0, 0, 1), 7.5f},
        {"longest row last", Matrix(1, 2, 2, 0, 2, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 1), 7.5f},
        {"translation", Matrix::CreateTranslation(1, 2, 3), 1.5f},
    };
    const BoundingSphere sphere(Vector3(1, 1, 1), 1.5f);
    for (const auto& c : cases) {
        const BoundingSphere moved = sphere.Transform(c.matrix);
        EXPECT_EQ(moved.Center, Vector3::Transform(sphere.Center, c.matrix)) << c.name;
        EXPECT_SAME_FLOAT(moved.Radius, c.radius);
    }
    // The root is taken in single: 0.7 * sqrtf(3).
    const Matrix unevenRows(1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_BITS(BoundingSphere(Vector3(), 0.7f).Transform(unevenRows).Radius, 0x3F9B3116);
}

TEST(BoundingSphereTransform, ReferenceFormMayWriteIntoItselfAndNeverStoresANegativeRadius)
{
    BoundingSphere sphere(Vector3(1, 0, 0), 2.0f);
    sphere.Transform(Matrix::CreateTranslation(0, 5, 0), sphere);
    EXPECT_EQ(sphere, BoundingSphere(Vector3(1, 5, 0), 2.0f));

    const BoundingSphere negative = withRadiusField(Vector3(0), -2.0f);
    EXPECT_EQ(negative.Transform(Matrix::getIdentityProperty()).Radius, 2.0f);
    EXPECT_EQ(negative.Transform(Matrix::CreateScale(3)).Radius, 6.0f);
}

TEST(BoundingSphereContains, PointOnTheSurfaceIsOutside)
{
    const struct {
        Vector3 point;
        ContainmentType expected;
    } cases[] = {
        {Vector3(1, 0, 0), ContainmentType::Disjoint},
        {Vector3(0.999f, 0, 0), ContainmentType::Contains},
        {Vector3(0, 0, 0), ContainmentType::Contains},
        {Vector3(0.6f, 0.6f, 0.6f), ContainmentType::Disjoint},
    };
    for (const auto& c : cases) {
        ContainmentType viaReference = ContainmentType::Intersects;
        unitSphere.Contains(c.point, viaReference);
        EXPECT_EQ(unitSphere.Contains(c.point), c.expected) << c.point.ToString();
        EXPECT_EQ(viaReference, c.expected) << c.point.ToString();
    }
}

// The reference form rounds the squared distance to single first: 0.3f^2
// rounds down, so the surface point falls inside.
TEST(BoundingSphereContains, ReferenceFormRoundsTheSquaredDistance)
{
    const BoundingSphere sphere(Vector3(0), 0.3f);
    ContainmentType viaReference = ContainmentType::Disjoint;
    sphere.Contains(Vector3(0.3f, 0, 0), viaReference);
    EXPECT_EQ(sphere.Contains(Vector3(0.3f, 0, 0)), ContainmentType::Disjoint);
    EXPECT_EQ(viaReference, ContainmentType::Contains);
}

TEST(BoundingSphereContains, SpheresTouchingFromInsideAreContained)
{
    const struct {
        const char* name;
        BoundingSphere outer;
        BoundingSphere inner;
        ContainmentType contains;
        bool intersects;
    } cases[] = {
        {"touching outside", unitSphere, BoundingSphere(Vector3(2, 0, 0), 1), ContainmentType::Intersects, false},
        {"apart", unitSphere, BoundingSphere(Vector3(2.5f, 0, 0), 1), ContainmentType::Disjoint, false},
        {"touching inside", BoundingSphere(Vector3(0), 2), BoundingSphere(Vector3(1, 0, 0), 1),
            ContainmentType::Contains, true},
        {"overlapping", unitSphere, BoundingSphere(Vector3(1, 1, 0), 1), ContainmentType::Intersects, true},
        {"itself", unitSphere, unitSphere, ContainmentType::Contains, true},
        {"larger one inside", unitSphere, BoundingSphere(Vector3(0), 2), ContainmentType::Intersects, true},
    };
    for (const auto& c : cases) {
        ContainmentType contains = ContainmentType::Disjoint;
        bool intersects = !c.intersects;
        c.outer.Contains(c.inner, contains);
        c.outer.Intersects(c.inner, intersects);
        EXPECT_EQ(c.outer.Contains(c.inner), c.contains) << c.name;
        EXPECT_EQ(contains, c.contains) << c.name;
        EXPECT_EQ(c.outer.Intersects(c.inner), c.intersects) << c.name;
        EXPECT_EQ(intersects, c.intersects) << c.name;
    }
}

TEST(BoundingSphereContains, BoxesByTheirCorners)
{
    const struct {
        const char* name;
        BoundingBox box;
        ContainmentType contains;
        bool intersects;
    } cases[] = {
        {"small box", BoundingBox(Vector3(-0.5f), Vector3(0.5f)), ContainmentType::Contains, true},
        {"corner beyond", BoundingBox(Vector3(0), Vector3(1)), ContainmentType::Intersects, true},
        {"touching face", BoundingBox(Vector3(1, -1, -1), Vector3(2, 1, 1)), ContainmentType::Intersects, true},
        {"apart", BoundingBox(Vector3(1.1f, 0, 0), Vector3(2, 1, 1)), ContainmentType::Disjoint, false},
        {"off a corner", BoundingBox(Vector3(0.8f), Vector3(2)), ContainmentType::Disjoint, false},
    };
    for (const auto& c : cases) {
        ContainmentType contains = ContainmentType::Disjoint;
        bool intersects = !c.intersects;
        unitSphere.Contains(c.box, contains);
        unitSphere.Intersects(c.box, intersects);
        EXPECT_EQ(unitSphere.Contains(c.box), c.contains) << c.name;
        EXPECT_EQ(contains, c.contains) << c.name;
        EXPECT_EQ(unitSphere.Intersects(c.box), c.intersects) << c.name;
        EXPECT_EQ(intersects, c.intersects) << c.name;
    }
}

TEST(BoundingSpherePlane, TangentPlanesIntersect)
{
    const struct {
        Plane plane;
        PlaneIntersectionType expected;
    } cases[] = {
        {Plane(0, 1, 0, -1), PlaneIntersectionType::Intersecting},
        {Plane(0, 1, 0, -1.01f), PlaneIntersectionType::Back},
        {Plane(0, 1, 0, 1), PlaneIntersectionType::Intersecting},
        {Plane(0, 1, 0, 1.01f), PlaneIntersectionType::Front},
        {Plane(0, 0, 1, 0), PlaneIntersectionType::Intersecting},
    };
    for (const auto& c : cases) {
        PlaneIntersectionType viaReference = PlaneIntersectionType::Front;
        unitSphere.Intersects(c.plane, viaReference);
        EXPECT_EQ(unitSphere.Intersects(c.plane), c.expected) << c.plane.ToString();
        EXPECT_EQ(viaReference, c.expected) << c.plane.ToString();
        EXPECT_EQ(c.plane.Intersects(unitSphere), c.expected) << c.plane.ToString();
    }
}

TEST(BoundingSphereRay, ForwardsToTheRaysSphereTest)
{
    EXPECT_EQ(unitSphere.Intersects(Ray(Vector3(0, 0, -10), Vector3(0, 0, 1))), 9.0f);
    std::optional<float> viaReference = 1.0f;
    unitSphere.Intersects(Ray(Vector3(0, 0, 10), Vector3(0, 0, 1)), viaReference);
    EXPECT_EQ(viaReference, std::nullopt);
}

TEST(BoundingSphereCreate, FromBoundingBoxSpansTheDiagonal)
{
    const BoundingSphere sphere = BoundingSphere::CreateFromBoundingBox(BoundingBox(Vector3(0), Vector3(2, 2, 1)));
    EXPECT_EQ(sphere, BoundingSphere(Vector3(1, 1, 0.5f), 1.5f));

    BoundingSphere viaReference = unitSphere;
    BoundingSphere::CreateFromBoundingBox(BoundingBox(Vector3(-0.3f, 0, 0), Vector3(0.3f, 0, 0)), viaReference);
    EXPECT_EQ(viaReference, BoundingSphere(Vector3(0), 0.3f));

    // Corners given the wrong way round still give a non-negative radius.
    EXPECT_EQ(BoundingSphere::CreateFromBoundingBox(BoundingBox(Vector3(2), Vector3(0))).Radius, 1.7320508f);
}

TEST(BoundingSphereCreate, FromPointsWidestPairThenGrowth)
{
    // One point: itself, radius zero.
    EXPECT_EQ(BoundingSphere::CreateFromPoints({Vector3(1, 2, 3)}), BoundingSphere(Vector3(1, 2, 3), 0));
    EXPECT_EQ(BoundingSphere::CreateFromPoints({Vector3(0), Vector3(2, 0, 0)}), BoundingSphere(Vector3(1, 0, 0), 1));
    // The X pair spans most; (1, 0.5, 0) lies inside and changes nothing.
    EXPECT_EQ(BoundingSphere::CreateFromPoints({Vector3(0), Vector3(2, 0, 0), Vector3(1, 0.5f, 0)}),
        BoundingSphere(Vector3(1, 0, 0), 1));
    // Equal X and Y spans take the Y pair; (2, 0, 0) then grows the sphere.
    expectSphere(BoundingSphere::CreateFromPoints({Vector3(0), Vector3(0, 2, 0), Vector3(2, 0, 0)}), 0x3F0D8369,
        0x3F393E4C, 0x00000000, 0x3FCF1BBD);
    // The Z pair spans most here, and three points grow the sphere.
    expectSphere(BoundingSphere::CreateFromPoints({Vector3(0.3f, -1.7f, 2.2f), Vector3(4.1f, 0.25f, -3.3f),
                     Vector3(-2.6f, 5.5f, 1.0f), Vector3(1.1f, 1.1f, 7.9f), Vector3(0.0f, -4.4f, -0.6f)}),
        0x4005CF63, 0x3F90A388, 0x400AB745, 0x40D0E2EC);
}

TEST(BoundingSphereCreate, FromNoPointsThrows)
{
    try {
        BoundingSphere::CreateFromPoints({});
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "points must contain at least one point");
    }
}

TEST(BoundingSphereMerge, EnclosesBothAlongTheLineOfCentres)
{
    EXPECT_EQ(BoundingSphere::CreateMerged(unitSphere, BoundingSphere(Vector3(4, 0, 0), 1)),
        BoundingSphere(Vector3(2, 0, 0), 3));
    const BoundingSphere large(Vector3(0), 5);
    const BoundingSphere small(Vector3(1, 0, 0), 1);
    EXPECT_EQ(BoundingSphere::CreateMerged(large, small), large);
    EXPECT_EQ(BoundingSphere::CreateMerged(small, large), large);
    expectSphere(BoundingSphere::CreateMerged(
                     BoundingSphere(Vector3(0.5f, -1.25f, 2), 1.5f), BoundingSphere(Vector3(3.3f, 2.7f, -0.9f), 0.75f)),
        0x3FDB62E2, 0x3EECD290, 0x3F3E20E2, 0x407C9A07);

    BoundingSphere merged = unitSphere;
    BoundingSphere::CreateMerged(merged, BoundingSphere(Vector3(0, 4, 0), 1), merged);
    EXPECT_EQ(merged, BoundingSphere(Vector3(0, 2, 0), 3));
}

// A negative radius can only come from the public field; it is read by its
// magnitude so that the merged sphere still encloses both.
TEST(BoundingSphereMerge, NeverStoresANegativeRadius)
{
    const struct {
        const char* name;
        BoundingSphere first;
        BoundingSphere second;
        BoundingSphere expected;
    } cases[] = {
        {"both negative, apart", withRadiusField(Vector3(0), -1), withRadiusField(Vector3(4, 0, 0), -1),
            BoundingSphere(Vector3(2, 0, 0), 3)},
        {"both negative, nested", withRadiusField(Vector3(0), -3), withRadiusField(Vector3(1, 0, 0), -5),
            BoundingSphere(Vector3(1, 0, 0), 5)},
        {"first negative, copied", withRadiusField(Vector3(0), -5), BoundingSphere(Vector3(1, 0, 0), 1),
            BoundingSphere(Vector3(0), 5)},
    };
    for (const auto& c : cases) {
        const BoundingSphere merged = BoundingSphere::CreateMerged(c.first, c.second);
        EXPECT_EQ(merged, c.expected) << c.name;
        EXPECT_FALSE(merged.Radius < 0.0f) << c.name;
    }
}

TEST(BoundingSphereIdentity, EqualityHashAndAny)
{
    const BoundingSphere negativeZero(Vector3(-0.0f, 0, 0), -0.0f);
    const BoundingSphere zero(Vector3(0), 0);
    EXPECT_TRUE(negativeZero == zero);
    EXPECT_EQ(negativeZero.GetHashCode(), zero.GetHashCode());
    EXPECT_EQ(BoundingSphere(Vector3(0, 2, 0), 1).GetHashCode(),
        std::bit_cast<std::int32_t>(2.0f) + std::bit_cast<std::int32_t>(1.0f));
    EXPECT_TRUE(unitSphere != BoundingSphere(Vector3(0), 2));
    const BoundingSphere withNaN(Vector3(0), NaN);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(unitSphere.Equals(std::any(BoundingSphere(Vector3(0), 1))));
    EXPECT_FALSE(unitSphere.Equals(std::any(1.0f)));
    EXPECT_FALSE(unitSphere.Equals(std::any()));
}

using System::Globalization::CultureInfo;

// The current culture is thread state: each text test starts and ends without one.
class BoundingSphereText : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        CultureInfo::setCurrentCultureProperty(nullptr);
        CultureInfo::setDefaultThreadCurrentCultureProperty(nullptr);
    }
};

TEST_F(BoundingSphereText, CentreFollowsTheCultureAndTheRadiusDoesNot)
{
    EXPECT_EQ(unitSphere.ToString(), "{Center:{X:0 Y:0 Z:0} Radius:1}");
    EXPECT_EQ(BoundingSphere(Vector3(0), -0.0f).ToString(), "{Center:{X:0 Y:0 Z:0} Radius:0}");
    CultureInfo::setCurrentCultureProperty(std::make_shared<const CultureInfo>("de-DE"));
    EXPECT_EQ(BoundingSphere(Vector3(0.5f, 0, 0), 1.0f / 3.0f).ToString(), "{Center:{X:0,5 Y:0 Z:0} Radius:0.333333}");
}

}  // namespace
