#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Plane.h"
#include "framework/math/Ray.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/CultureInfo.h"

#include "framework/math/tests/MathTestSupport.h"

#include <algorithm>
#include <any>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

TEST(BoundingBoxContains, PointsOnAFaceAreInsideAndNothingIntersects)
{
    const struct {
        Vector3 point;
        ContainmentType expected;
    } cases[] = {
        {Vector3(1, 1, 1), ContainmentType::Contains},
        {Vector3(0, 0.5f, 0), ContainmentType::Contains},
        {Vector3(0.5f, 0.5f, 0.5f), ContainmentType::Contains},
        {Vector3(1.0001f, 0, 0), ContainmentType::Disjoint},
        {Vector3(0.5f, -0.0001f, 0.5f), ContainmentType::Disjoint},
        {Vector3(0.5f, 0.5f, 2), ContainmentType::Disjoint},
        {Vector3(NaN, 0.5f, 0.5f), ContainmentType::Contains},  // no comparison with a NaN holds
    };
    for (const auto& c : cases) {
        ContainmentType viaReference = ContainmentType::Intersects;
        unitBox.Contains(c.point, viaReference);
        EXPECT_EQ(unitBox.Contains(c.point), c.expected) << c.point.ToString();
        EXPECT_EQ(viaReference, c.expected) << c.point.ToString();
    }
}

TEST(BoundingBoxContains, BoxesThatTouchAreNotDisjoint)
{
    const struct {
        const char* name;
        BoundingBox other;
        ContainmentType contains;
        bool intersects;
    } cases[] = {
        {"itself", unitBox, ContainmentType::Contains, true},
        {"inner", BoundingBox(Vector3(0.25f), Vector3(0.75f)), ContainmentType::Contains, true},
        {"touching face", BoundingBox(Vector3(1, 0, 0), Vector3(2, 1, 1)), ContainmentType::Intersects, true},
        {"overlapping", BoundingBox(Vector3(0.5f), Vector3(2)), ContainmentType::Intersects, true},
        {"enclosing", BoundingBox(Vector3(-1), Vector3(2)), ContainmentType::Intersects, true},
        {"beyond X", BoundingBox(Vector3(1.5f, 0, 0), Vector3(2, 1, 1)), ContainmentType::Disjoint, false},
        {"below Y", BoundingBox(Vector3(0, -2, 0), Vector3(1, -0.5f, 1)), ContainmentType::Disjoint, false},
        {"beyond Z", BoundingBox(Vector3(0, 0, 1.01f), Vector3(1, 1, 2)), ContainmentType::Disjoint, false},
        {"apart on Z only", BoundingBox(Vector3(0, 0, -3), Vector3(1, 1, -2)), ContainmentType::Disjoint, false},
    };
    for (const auto& c : cases) {
        ContainmentType contains = ContainmentType::Disjoint;
        bool intersects = !c.intersects;
        unitBox.Contains(c.other, contains);
        unitBox.Intersects(c.other, intersects);
        EXPECT_EQ(unitBox.Contains(c.other), c.contains) << c.name;
        EXPECT_EQ(contains, c.contains) << c.name;
        EXPECT_EQ(unitBox.Intersects(c.other), c.intersects) << c.name;
        EXPECT_EQ(c.other.Intersects(unitBox), c.intersects) << c.name;
        EXPECT_EQ(intersects, c.intersects) << c.name;
    }
}

TEST(BoundingBoxContains, SpheresAgainstFacesEdgesAndCorners)
{
    const struct {
        const char* name;
        BoundingSphere sphere;
        ContainmentType contains;
        bool intersects;
    } cases[] = {
        {"touching every face inside", BoundingSphere(Vector3(0.5f), 0.5f), ContainmentType::Contains, true},
        {"bulging out", BoundingSphere(Vector3(0.5f), 0.6f), ContainmentType::Intersects, true},
        {"touching a face outside", BoundingSphere(Vector3(2, 0.5f, 0.5f), 1), ContainmentType::Intersects, true},
        {"just off a face", BoundingSphere(Vector3(2.01f, 0.5f, 0.5f), 1), ContainmentType::Disjoint, false},
        // Each axis is within the radius, but the corner is sqrt(1.92) away.
        {"off a corner", BoundingSphere(Vector3(1.8f), 1), ContainmentType::Disjoint, false},
        {"over a corner", BoundingSphere(Vector3(1.5f), 1), ContainmentType::Intersects, true},
        {"enclosing the box", BoundingSphere(Vector3(0.5f), 5), ContainmentType::Intersects, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitBox.Contains(c.sphere), c.contains) << c.name;
        EXPECT_EQ(unitBox.Intersects(c.sphere), c.intersects) << c.name;
    }
}

// The overlap test rounds each square to single, the containment test keeps
// it in double: at a touching distance whose square rounds down they differ.
TEST(BoundingBoxContains, OverlapAndContainmentSquareWithDifferentPrecision)
{
    const BoundingBox box(Vector3(-1, -1, -1), Vector3(0, 1, 1));
    const BoundingSphere roundsDown(Vector3(0.3f, 0, 0), 0.3f);  // 0.3f * 0.3f rounds down in single
    EXPECT_TRUE(box.Intersects(roundsDown));
    EXPECT_EQ(box.Contains(roundsDown), ContainmentType::Disjoint);

    const BoundingSphere roundsUp(Vector3(0.1f, 0, 0), 0.1f);  // 0.1f * 0.1f rounds up
    EXPECT_TRUE(box.Intersects(roundsUp));
    EXPECT_EQ(box.Contains(roundsUp), ContainmentType::Intersects);
}

TEST(BoundingBoxPlane, OnlyTheTwoExtremeCornersDecide)
{
    const struct {
        Plane plane;
        PlaneIntersectionType expected;
    } cases[] = {
        {Plane(0, 1, 0, -1), PlaneIntersectionType::Intersecting},  // the top face lies in it
        {Plane(0, 1, 0, -1.5f), PlaneIntersectionType::Back},
        {Plane(0, 1, 0, 0.5f), PlaneIntersectionType::Front},
        {Plane(0, 1, 0, 0), PlaneIntersectionType::Intersecting},  // the bottom face lies in it
        {Plane(0, -1, 0, 0.5f), PlaneIntersectionType::Intersecting},
        {Plane(-1, -1, -1, -0.01f), PlaneIntersectionType::Back},
        {Plane(-1, -1, -1, 3.01f), PlaneIntersectionType::Front},
        {Plane(-1, -1, -1, 1.5f), PlaneIntersectionType::Intersecting},
    };
    for (const auto& c : cases) {
        PlaneIntersectionType viaReference = PlaneIntersectionType::Front;
        unitBox.Intersects(c.plane, viaReference);
        PlaneIntersectionType viaPlane = PlaneIntersectionType::Front;
        c.plane.Intersects(unitBox, viaPlane);
        EXPECT_EQ(unitBox.Intersects(c.plane), c.expected) << c.plane.ToString();
        EXPECT_EQ(viaReference, c.expected) << c.plane.ToString();
        EXPECT_EQ(c.plane.Intersects(unitBox), c.expected) << c.plane.ToString();
        EXPECT_EQ(viaPlane, c.expected) << c.plane.ToString();
    }
}

TEST(BoundingBoxRay, ForwardsToTheRaysSlabTest)
{
    std::optional<float> viaReference;
    unitBox.Intersects(Ray(Vector3(-5, 0.5f, 0.5f), Vector3(2, 0, 0)), viaReference);
    EXPECT_EQ(viaReference, 2.5f);
    EXPECT_EQ(unitBox.Intersects(Ray(Vector3(-5, 0.5f, 0.5f), Vector3(-1, 0, 0))), std::nullopt);
}

TEST(BoundingBoxCorners, FarFaceFirstThenNearFaceClockwiseFromTopLeft)
{
    const BoundingBox box(Vector3(1, 2, 3), Vector3(4, 5, 6));
    const std::vector<Vector3> expected = {Vector3(1, 5, 6), Vector3(4, 5, 6), Vector3(4, 2, 6), Vector3(1, 2, 6),
        Vector3(1, 5, 3), Vector3(4, 5, 3), Vector3(4, 2, 3), Vector3(1, 2, 3)};
    EXPECT_EQ(box.GetCorners(), expected);

    std::vector<Vector3> longer(10, Vector3(-7));
    box.GetCorners(longer);
    ASSERT_EQ(longer.size(), 10u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), longer.begin()));
    EXPECT_EQ(longer[8], Vector3(-7));
    EXPECT_EQ(longer[9], Vector3(-7));
}

TEST(BoundingBoxCorners, ShortVectorThrowsAndStaysUntouched)
{
    std::vector<Vector3> shorter(7, Vector3(-7));
    try {
        unitBox.GetCorners(shorter);
        FAIL() << "no exception";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Specified argument was out of the range of valid values. "
                               "(Parameter 'corners must contain at least 8 elements')");
    }
    EXPECT_EQ(shorter, std::vector<Vector3>(7, Vector3(-7)));
}

TEST(BoundingBoxCreate, FromPointsTakesTheExtremesOfEachAxis)
{
    EXPECT_EQ(BoundingBox::CreateFromPoints({Vector3(1, 2, 3)}), BoundingBox(Vector3(1, 2, 3), Vector3(1, 2, 3)));
    EXPECT_EQ(BoundingBox::CreateFromPoints({Vector3(1, -2, 3), Vector3(-4, 5, 0), Vector3(2, 0, -6)}),
        BoundingBox(Vector3(-4, -2, -6), Vector3(2, 5, 3)));

    // A NaN coordinate is taken in and then replaced by the next point's.
    const BoundingBox replaced = BoundingBox::CreateFromPoints({Vector3(NaN, 1, 1), Vector3(5, 2, 2)});
    EXPECT_EQ(replaced, BoundingBox(Vector3(5, 1, 1), Vector3(5, 2, 2)));
    const BoundingBox kept = BoundingBox::CreateFromPoints({Vector3(5, 2, 2), Vector3(NaN, 1, 1)});
    EXPECT_TRUE(kept.Min.X != kept.Min.X && kept.Max.X != kept.Max.X);
}

TEST(BoundingBoxCreate, FromNoPointsThrows)
{
    try {
        BoundingBox::CreateFromPoints({});
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Collection is empty");
    }
}

TEST(BoundingBoxCreate, FromSphereAndMergedMayWriteIntoAnInput)
{
    EXPECT_EQ(BoundingBox::CreateFromSphere(BoundingSphere(Vector3(1, 2, 3), 0.5f)),
        BoundingBox(Vector3(0.5f, 1.5f, 2.5f), Vector3(1.5f, 2.5f, 3.5f)));

    const BoundingBox far(Vector3(2), Vector3(3));
    EXPECT_EQ(BoundingBox::CreateMerged(unitBox, far), BoundingBox(Vector3(0), Vector3(3)));
    EXPECT_EQ(BoundingBox::CreateMerged(far, unitBox), BoundingBox(Vector3(0), Vector3(3)));
    BoundingBox merged(Vector3(-1, 0.5f, 0.5f), Vector3(0.5f, 0.5f, 4));
    BoundingBox::CreateMerged(merged, unitBox, merged);
    EXPECT_EQ(merged, BoundingBox(Vector3(-1, 0, 0), Vector3(1, 1, 4)));

    BoundingBox fromSphere = unitBox;
    BoundingBox::CreateFromSphere(BoundingSphere(Vector3(0), 2), fromSphere);
    EXPECT_EQ(fromSphere, BoundingBox(Vector3(-2), Vector3(2)));
}

TEST(BoundingBoxIdentity, EqualityHashAndAny)
{
    const BoundingBox negativeZero(Vector3(-0.0f, 0, 0), Vector3(1, 1, 1));
    EXPECT_TRUE(negativeZero == unitBox);
    EXPECT_EQ(negativeZero.GetHashCode(), unitBox.GetHashCode());
    EXPECT_TRUE(unitBox != BoundingBox(Vector3(0), Vector3(1, 1, 2)));
    const BoundingBox withNaN(Vector3(NaN, 0, 0), Vector3(1));
    EXPECT_FALSE(withNaN == withNaN);

    const std::int32_t oneBits = std::bit_cast<std::int32_t>(1.0f);
    const std::int32_t twoBits = std::bit_cast<std::int32_t>(2.0f);
    EXPECT_EQ(BoundingBox(Vector3(0), Vector3(1, 2, 0)).GetHashCode(), oneBits + twoBits);

    EXPECT_TRUE(unitBox.Equals(std::any(BoundingBox(Vector3(0), Vector3(1)))));
    EXPECT_FALSE(unitBox.Equals(std::any()));
    EXPECT_FALSE(unitBox.Equals(std::any(Vector3(0))));
}

// The current culture is thread state: each text test starts and ends without one.
class BoundingBoxText : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        System::Globalization::CultureInfo::setCurrentCultureProperty(nullptr);
        System::Globalization::CultureInfo::setDefaultThreadCurrentCultureProperty(nullptr);
    }
};

TEST_F(BoundingBoxText, ComponentTextAndDebugLines)
{
    EXPECT_EQ(unitBox.ToString(), "{Min:{X:0 Y:0 Z:0} Max:{X:1 Y:1 Z:1}}");
    EXPECT_EQ(unitBox.getDebugDisplayStringProperty(), "Min( 0 0 0 ) \r\nMax( 1 1 1 )");
    const BoundingBox odd(Vector3(-0.0f, 0.5f, 1.0f / 3.0f), Vector3(1234567.0f, 2, 3));
    EXPECT_EQ(odd.getDebugDisplayStringProperty(), "Min( -0 0.5 0.333333 ) \r\nMax( 1.23457e+06 2 3 )");

    System::Globalization::CultureInfo::setCurrentCultureProperty(
        std::make_shared<const System::Globalization::CultureInfo>("de-DE"));
    EXPECT_EQ(odd.ToString(), "{Min:{X:0 Y:0,5 Z:0,3333333} Max:{X:1234567 Y:2 Z:3}}");
    EXPECT_EQ(odd.getDebugDisplayStringProperty(), "Min( -0 0.5 0.333333 ) \r\nMax( 1.23457e+06 2 3 )");
}

}  // namespace
