#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector2.h"
#include "runtime/ArgumentException.h"
#include "runtime/NotFiniteNumberException.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <cmath>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

// Vector2 keeps its squared length and squared distance in single precision,
// unlike Vector3, while length, distance and dot go through double.
TEST(Vector2Arithmetic, PrecisionDiffersFromVector3)
{
    EXPECT_BITS(Vector2(0.1f, 0.3f).LengthSquared(), 0x3DCCCCCD);
    EXPECT_BITS(Vector3(0.1f, 0.3f, 0.0f).LengthSquared(), 0x3DCCCCCE);
    EXPECT_BITS(Vector2::DistanceSquared(Vector2(0.1f, 0.3f), Vector2::Zero), 0x3DCCCCCD);
    EXPECT_BITS(Vector2::Dot(Vector2(0.1f, 0.3f), Vector2(0.1f, 0.3f)), 0x3DCCCCCE);
    EXPECT_EQ(Vector2(3, 4).Length(), 5.0f);
    EXPECT_EQ(Vector2(3, 4).LengthSquared(), 25.0f);
    EXPECT_EQ(Vector2(1e20f, 0).Length(), 1e20f);
    EXPECT_TRUE(std::isinf(Vector2(1e20f, 0).LengthSquared()));
    EXPECT_BITS(Vector2::Distance(Vector2(-4.3f, -3.9f), Vector2(-4.0f, -0.4f)), 0x4060D245);
}

TEST(Vector2Arithmetic, DivisionNormalisationAndNaNs)
{
    const Vector2 third = Vector2(5, 5) / 3.0f;
    EXPECT_BITS(third.X, 0x3FD55556);
    EXPECT_BITS(third.Y, 0x3FD55556);
    EXPECT_BITS((Vector2(5, 5) / Vector2(3, 3)).X, 0x3FD55555);
    const Vector2 zero = Vector2::Normalize(Vector2::Zero);
    EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.Y));
    EXPECT_EQ(Vector2::Normalize(Vector2(3, 4)), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2(0, 2)), Vector2(1, 7));
    EXPECT_EQ(Vector2::Clamp(Vector2(5), Vector2(10, 0), Vector2(1)), Vector2(10, 1));
    EXPECT_EQ(Vector2::CatmullRom(Vector2(0), Vector2(1), Vector2(4), Vector2(9), 0.5f), Vector2(2.25f));
    EXPECT_EQ(Vector2::Hermite(Vector2(2), Vector2(8), Vector2(4), Vector2(16), 0.5f), Vector2(2));

    EXPECT_EQ(Vector2(0, -0.0f).GetHashCode(), 0);
    EXPECT_EQ(Vector2(1, 2).GetHashCode(), static_cast<std::int32_t>(0x7F800000));
    EXPECT_TRUE(Vector2(1, 2).Equals(std::any(Vector2(1, 2))));
    EXPECT_FALSE(Vector2(1, 2).Equals(std::any(Vector3(1, 2, 0))));
    try {
        Vector2(1, NaN).CheckForNaNs();
        FAIL() << "expected a throw";
    } catch (const System::NotFiniteNumberException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Vector2 contains NaNs!");
    }
    static_assert(Vector2::UnitY.Y == 1.0f && Vector2::One.X == 1.0f, "compile-time constants");
}

TEST(Vector2Transform, OnlyTheRowsOfTheXYPlaneAreRead)
{
    Matrix m = Matrix::getIdentityProperty();
    m.setTranslationProperty(Vector3(10, 20, 30));
    m.M14 = 7;
    m.M24 = 7;
    m.M44 = 0;
    EXPECT_EQ(Vector2::Transform(Vector2(1, 2), m), Vector2(11, 22));
    EXPECT_EQ(Vector2::TransformNormal(Vector2(1, 2), m), Vector2(1, 2));

    const Vector2 turned = Vector2::Transform(Vector2(1, 0), Quaternion(0, 0, 0.70710677f, 0.70710677f));
    EXPECT_BITS(turned.X, 0x33800000);  // 2^-24
    EXPECT_BITS(turned.Y, 0x3F7FFFFF);  // 0.99999994
}

TEST(Vector2Transform, ArraysShareTheVector3RangeChecks)
{
    const std::vector<Vector2> empty;
    std::vector<Vector2> anything(1, Vector2(-1));
    Vector2::Transform(empty, Quaternion(0, 0, 1, 0), anything);
    EXPECT_EQ(anything[0], Vector2(-1));

    const std::vector<Vector2> source{{1, 2}, {3, 4}};
    std::vector<Vector2> destination(3, Vector2(-1));
    Matrix m = Matrix::getIdentityProperty();
    m.setTranslationProperty(Vector3(10, 20, 0));
    Vector2::Transform(source, 1, m, destination, 2, 1);
    EXPECT_EQ(destination[2], Vector2(13, 24));
    EXPECT_EQ(destination[1], Vector2(-1));
    Vector2::TransformNormal(source, m, destination);
    EXPECT_EQ(destination[1], Vector2(3, 4));
    EXPECT_THROW(Vector2::TransformNormal(source, 0, m, destination, 2, 2), System::ArgumentException);
}

TEST(Vector2Text, DebugDisplay)
{
    EXPECT_EQ(Vector2(1, -2.5f).getDebugDisplayStringProperty(), "1 -2.5");
}

}  // namespace
