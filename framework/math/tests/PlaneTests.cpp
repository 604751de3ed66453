#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/Quaternion.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <cmath>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

TEST(PlaneConstruction, ThreePointsWindCounterClockwise)
{
    const Plane plane(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(plane.Normal, Vector3(0, 0, 1));
    EXPECT_EQ(plane.D, 0.0f);
    EXPECT_BITS(plane.D, 0x80000000);  // -(0)
    const Plane raised(Vector3(0, 0, 2), Vector3(0, 1, 2), Vector3(1, 0, 2));
    EXPECT_EQ(raised.Normal, Vector3(0, 0, -1));
    EXPECT_EQ(raised.D, 2.0f);
    EXPECT_EQ(Plane(Vector4(1, 2, 3, 4)), Plane(1, 2, 3, 4));
    EXPECT_EQ(Plane(Vector3(1, 2, 3), 4), Plane(1, 2, 3, 4));
}

TEST(PlaneNormalize, ScalesNormalAndDistanceUnlessAlreadyUnit)
{
    EXPECT_EQ(Plane::Normalize(Plane(0, 0, 2, 4)), Plane(0, 0, 1, 2));
    // Within 2^-23 of unit length squared: returned bit for bit.
    const Plane nearlyUnit(fromBits(0x3F7FFFFF), 0, 0, 3);
    const Plane kept = Plane::Normalize(nearlyUnit);
    EXPECT_BITS(kept.Normal.X, 0x3F7FFFFF);
    EXPECT_BITS(kept.D, bits(3.0f));
    // (1 + 2^-23) squared is just outside the tolerance and is scaled.
    const Plane scaled = Plane::Normalize(Plane(fromBits(0x3F800001), 0, 0, 1));
    EXPECT_BITS(scaled.Normal.X, 0x3F800000);

    Plane inPlace(0, 3, 4, 10);
    inPlace.Normalize();
    EXPECT_EQ(inPlace, Plane(0, 0.6f, 0.8f, 2));
    const Plane zero = Plane::Normalize(Plane(0, 0, 0, 1));
    EXPECT_TRUE(std::isnan(zero.Normal.X) && std::isinf(zero.D));
}

TEST(PlaneDots, SumInDoubleAndClassifyPoints)
{
    const Plane plane(1e8f, 1, -1e8f, 0.5f);
    EXPECT_EQ(plane.DotNormal(Vector3(1, 1, 1)), 1.0f);
    EXPECT_EQ(plane.DotCoordinate(Vector3(1, 1, 1)), 1.5f);
    EXPECT_EQ(plane.Dot(Vector4(1, 1, 1, 2)), 2.0f);
    float out = 0;
    plane.DotCoordinate(Vector3(1, 1, 1), out);
    EXPECT_EQ(out, 1.5f);

    const Plane floor(0, 1, 0, -2);
    EXPECT_EQ(floor.IntersectsPoint(Vector3(5, 2, 5)), PlaneIntersectionType::Intersecting);
    EXPECT_EQ(floor.IntersectsPoint(Vector3(0, 3, 0)), PlaneIntersectionType::Front);
    EXPECT_EQ(floor.IntersectsPoint(Vector3(0, 1, 0)), PlaneIntersectionType::Back);
    EXPECT_EQ(floor.IntersectsPoint(Vector3(0, NaN, 0)), PlaneIntersectionType::Intersecting);
}

TEST(PlaneTransform, MatrixMovesThePlaneAndQuaternionTurnsItsNormal)
{
    Matrix lift = Matrix::getIdentityProperty();
    lift.setTranslationProperty(Vector3(0, 3, 0));
    const Plane moved = Plane::Transform(Plane(0, 1, 0, -2), lift);
    EXPECT_EQ(moved, Plane(0, 1, 0, -5));
    Plane aliased(0, 1, 0, -2);
    Plane::Transform(aliased, lift, aliased);
    EXPECT_EQ(aliased, moved);

    Matrix stretch = Matrix::getIdentityProperty();
    stretch.M22 = 2;
    EXPECT_EQ(Plane::Transform(Plane(0, 1, 0, -2), stretch), Plane(0, 0.5f, 0, -2));  // not renormalised

    EXPECT_EQ(Plane::Transform(Plane(1, 0, 0, 7), Quaternion(0, 0, 1, 0)), Plane(-1, 0, 0, 7));
}

TEST(PlaneEquality, NaNsAreUnequalAndSignedZerosHashAlike)
{
    EXPECT_EQ(Plane(0, 1, 0, -0.0f), Plane(0, 1, 0, 0));
    EXPECT_EQ(Plane(-0.0f, 1, 0, -0.0f).GetHashCode(), Plane(0, 1, 0, 0).GetHashCode());
    EXPECT_EQ(Plane(0, 1, 0, 2).GetHashCode(), static_cast<std::int32_t>(0x3F800000u + 0x40000000u));
    const Plane withNaN(0, 1, 0, NaN);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
    EXPECT_TRUE(Plane(1, 2, 3, 4).Equals(std::any(Plane(1, 2, 3, 4))));
    EXPECT_FALSE(Plane(1, 2, 3, 4).Equals(std::any(Vector4(1, 2, 3, 4))));
}

}  // namespace
