#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector4.h"
#include "runtime/IndexOutOfRangeException.h"
#include "runtime/NotFiniteNumberException.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <cmath>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

TEST(Vector4Arithmetic, SquaredDistanceAddsTheWTermSecond)
{
    const Vector4 v(0.1f, 0.1f, 0.1f, 0.5f);
    EXPECT_BITS(Vector4::DistanceSquared(v, Vector4::Zero), 0x3E8F5C28);
    EXPECT_BITS(v.LengthSquared(), 0x3E8F5C29);
    EXPECT_BITS(v.Length(), 0x3F077664);
    EXPECT_EQ(Vector4::DistanceSquared(Vector4(1, 2, 3, 4), Vector4::Zero), 30.0f);
    EXPECT_EQ(Vector4(1, 2, 2, 4).Length(), 5.0f);
    EXPECT_EQ(Vector4(1, 2, 2, 4).LengthSquared(), 25.0f);
    EXPECT_EQ(Vector4::Distance(Vector4(1, 2, 2, 4), Vector4::Zero), 5.0f);
    EXPECT_BITS(Vector4::Dot(Vector4(1e8f, 1, -1e8f, 0), Vector4(1, 1, 1, 1)), 0x3F800000);
}

TEST(Vector4Arithmetic, DivisionNormalisationAndChecks)
{
    EXPECT_BITS((Vector4(5.0f) / 3.0f).W, 0x3FD55556);
    EXPECT_BITS((Vector4(5.0f) / Vector4(3.0f)).W, 0x3FD55555);
    const Vector4 zero = Vector4::Normalize(Vector4::Zero);
    EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.W));
    EXPECT_EQ(Vector4::Normalize(Vector4(0, 3, 0, 4)), Vector4(0, 0.6f, 0, 0.8f));
    EXPECT_EQ(Vector4::SmoothStep(Vector4(0), Vector4(10), 0.5f), Vector4(5));
    EXPECT_EQ(Vector4::Max(Vector4(NaN, 1, 1, 1), Vector4(0, 2, 0, 2)), Vector4(0, 2, 1, 2));
    EXPECT_EQ(Vector4(Vector2(1, 2), 3, 4), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Vector4(0, -0.0f, 0, 0).GetHashCode(), 0);
    EXPECT_TRUE(Vector4::UnitW.Equals(std::any(Vector4(0, 0, 0, 1))));
    EXPECT_FALSE(Vector4::UnitW.Equals(std::any(Quaternion(0, 0, 0, 1))));
    try {
        Vector4(1, 2, 3, NaN).CheckForNaNs();
        FAIL() << "expected a throw";
    } catch (const System::NotFiniteNumberException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Vector4 contains NaNs!");
    }
}

TEST(Vector4Transform, MatrixFormsByInputWidth)
{
    const Matrix m = translation(10, 20, 30);
    EXPECT_EQ(Vector4::Transform(Vector2(1, 2), m), Vector4(11, 22, 30, 1));
    EXPECT_EQ(Vector4::Transform(Vector3(1, 2, 3), m), Vector4(11, 22, 33, 1));
    EXPECT_EQ(Vector4::Transform(Vector4(1, 2, 3, 0), m), Vector4(1, 2, 3, 0));

    // Left-to-right sums, unlike Vector3's pair grouping: the 1 is lost.
    Matrix cancel = Matrix::getIdentityProperty();
    cancel.M31 = 1e20f;
    cancel.M41 = -1e20f;
    EXPECT_EQ(Vector4::Transform(Vector3(1, 0, 1), cancel).X, 0.0f);
    EXPECT_EQ(Vector3::Transform(Vector3(1, 0, 1), cancel).X, 1.0f);
}

TEST(Vector4Transform, QuaternionFormsSetOrKeepW)
{
    const Quaternion q(0, 0, 2, 0);
    EXPECT_EQ(Vector4::Transform(Vector4(1, 2, 3, 7), q), Vector4(-7, -14, 3, 7));
    EXPECT_EQ(Vector4::Transform(Vector3(1, 2, 3), q), Vector4(-7, -14, 3, 1));
    EXPECT_EQ(Vector4::Transform(Vector2(1, 2), q), Vector4(-7, -14, 0, 1));
}

TEST(Vector4Transform, ArraysTransformInPlaceAndCheckIndices)
{
    std::vector<Vector4> points{{1, 2, 3, 1}, {1, 2, 3, 0}};
    Vector4::Transform(points, translation(10, 20, 30), points);
    EXPECT_EQ(points[0], Vector4(11, 22, 33, 1));
    EXPECT_EQ(points[1], Vector4(1, 2, 3, 0));
    Vector4::Transform(points, 1, Quaternion(0, 0, 2, 0), points, 0, 1);
    EXPECT_EQ(points[0], Vector4(-7, -14, 3, 0));
    EXPECT_THROW(Vector4::Transform(points, -1, Quaternion::Identity, points, 0, 1), System::IndexOutOfRangeException);
}

TEST(Vector4Text, DebugDisplay)
{
    EXPECT_EQ(Vector4(1, 2, 3, 0.5f).getDebugDisplayStringProperty(), "1 2 3 0.5");
}

}  // namespace
