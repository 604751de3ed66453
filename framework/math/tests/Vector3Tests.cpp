#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector3.h"
#include "runtime/ArgumentException.h"
#include "runtime/IndexOutOfRangeException.h"
#include "runtime/NotFiniteNumberException.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <cmath>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

void expectVectorBits(const Vector3& v, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    EXPECT_BITS(v.X, x);
    EXPECT_BITS(v.Y, y);
    EXPECT_BITS(v.Z, z);
}

// Sums of products are formed in double and rounded once; single-precision
// accumulation would give the other bit pattern in each row.
TEST(Vector3Arithmetic, ProductSumsRoundOnceFromDouble)
{
    const struct {
        const char* name;
        float actual;
        std::uint32_t expected;
    } cases[] = {
        {"LengthSquared", Vector3(0.1f, 0.3f, 0.0f).LengthSquared(), 0x3DCCCCCE},
        {"Dot", Vector3::Dot(Vector3(1e8f, 1.0f, -1e8f), Vector3(1.0f, 1.0f, 1.0f)), 0x3F800000},
        {"Length", Vector3(1e20f, 0.0f, 0.0f).Length(), bits(1e20f)},
        {"LengthSquared overflows", Vector3(1e20f, 0.0f, 0.0f).LengthSquared(), 0x7F800000},
        {"Length 3-4-5", Vector3(3.0f, 4.0f, 0.0f).Length(), bits(5.0f)},
        {"Distance", Vector3::Distance(Vector3(-0.7f, 4.6f, 4.6f), Vector3(1.7f, 1.8f, -0.7f)), 0x40CE9DF0},
        {"Cross X", Vector3::Cross(Vector3(-3.5f, -1.3f, 1.5f), Vector3(4.1f, 2.5f, -5.0f)).X, 0x402FFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_BITS(c.actual, c.expected) << c.name;
    }
}

TEST(Vector3Arithmetic, ScalarDivisionMultipliesByTheSingleReciprocal)
{
    expectVectorBits(Vector3(5.0f) / 3.0f, 0x3FD55556, 0x3FD55556, 0x3FD55556);
    expectVectorBits(Vector3(5.0f) / Vector3(3.0f), 0x3FD55555, 0x3FD55555, 0x3FD55555);
    Vector3 v(5.0f);
    v /= 3.0f;
    EXPECT_BITS(v.Y, 0x3FD55556);
    const Vector3 infinite = Vector3(1.0f, 2.0f, 3.0f) / 0.0f;
    EXPECT_TRUE(std::isinf(infinite.X) && std::isinf(infinite.Y) && std::isinf(infinite.Z));
}

TEST(Vector3Arithmetic, NormalizeRoundsTheLengthFirst)
{
    expectVectorBits(Vector3::Normalize(Vector3(3.0f, 4.0f, 0.0f)), 0x3F19999A, 0x3F4CCCCD, 0);
    const Vector3 zero = Vector3::Normalize(Vector3::Zero);
    EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.Y) && std::isnan(zero.Z));
    // The length overflows to infinity in single precision: the factor is 0.
    expectVectorBits(Vector3::Normalize(Vector3(3e38f)), 0, 0, 0);
    const Vector3 infinite = Vector3::Normalize(Vector3(Inf, 1.0f, 0.0f));
    EXPECT_TRUE(std::isnan(infinite.X));
    EXPECT_EQ(infinite.Y, 0.0f);
    Vector3 inPlace(3.0f, 4.0f, 0.0f);
    inPlace.Normalize();
    EXPECT_EQ(inPlace, Vector3::Normalize(Vector3(3.0f, 4.0f, 0.0f)));
}

TEST(Vector3Arithmetic, NegationFlipsSignBitsAndZerosStillCompareEqual)
{
    const Vector3 negated = -Vector3::Zero;
    expectVectorBits(negated, 0x80000000, 0x80000000, 0x80000000);
    EXPECT_EQ(negated, Vector3::Zero);
    EXPECT_EQ(negated.GetHashCode(), 0);
    EXPECT_EQ(Vector3::Zero.GetHashCode(), 0);
    // 0x3F800000 + 0x40000000 + 0x40400000 wraps past 2^31.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).GetHashCode(), static_cast<std::int32_t>(0xBFC00000));

    const Vector3 withNaN(NaN, 1.0f, 1.0f);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
    EXPECT_TRUE(Vector3(1, 2, 3).Equals(std::any(Vector3(1, 2, 3))));
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(std::any(Vector4(1, 2, 3, 0))));
    EXPECT_FALSE(Vector3().Equals(std::any()));
}

TEST(Vector3Arithmetic, MinMaxAndClampFollowIeeeComparisons)
{
    EXPECT_EQ(Vector3::Min(Vector3(NaN, 1, 1), Vector3(0, 2, 0)).X, 0.0f);
    EXPECT_EQ(Vector3::Max(Vector3(NaN, 1, 1), Vector3(0, 2, 0)).X, 0.0f);
    EXPECT_EQ(Vector3::Max(Vector3(NaN, 1, 1), Vector3(0, 2, 0)), Vector3(0, 2, 1));
    EXPECT_EQ(Vector3::Clamp(Vector3(5.0f), Vector3(10, 0, 0), Vector3(1.0f)), Vector3(10, 1, 1));
    const Vector3 clamped = Vector3::Clamp(Vector3(NaN, 5, 5), Vector3(0, NaN, 0), Vector3(1, 1, NaN));
    EXPECT_TRUE(std::isnan(clamped.X));
    EXPECT_EQ(clamped.Y, 1.0f);
    EXPECT_EQ(clamped.Z, 5.0f);
}

TEST(Vector3Interpolation, CurvesPassThroughTheirEndPoints)
{
    const Vector3 a(0.0f, 2.0f, -4.0f);
    const Vector3 b(10.0f, 4.0f, 4.0f);
    EXPECT_EQ(Vector3::SmoothStep(a, b, 0.5f), Vector3(5.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector3::SmoothStep(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::SmoothStep(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 2.5f, -2.0f));
    EXPECT_EQ(Vector3::Barycentric(a, b, Vector3(0, 0, 0), 0.5f, 0.5f), Vector3(5.0f, 2.0f, 2.0f));
    EXPECT_EQ(Vector3::CatmullRom(Vector3(0.0f), Vector3(1.0f), Vector3(4.0f), Vector3(9.0f), 0.5f), Vector3(2.25f));
    // Weights 0.5, 0.5, 0.125 and -0.125 at the midpoint.
    EXPECT_EQ(Vector3::Hermite(Vector3(2.0f), Vector3(8.0f), Vector3(4.0f), Vector3(16.0f), 0.5f), Vector3(2.0f));
    EXPECT_EQ(Vector3::Hermite(a, Vector3(7.0f), b, Vector3(-3.0f), 1.0f), b);
    // Per component exactly the scalar formula with its double steps.
    EXPECT_BITS(Vector3::Lerp(Vector3(-2.0f), Vector3(-1.9f), 0.68f).Z, 0xBFF74BC7);
    EXPECT_BITS(Vector3::CatmullRom(Vector3(0.1f), Vector3(0.2f), Vector3(0.7f), Vector3(1.3f), 0.3f).Y, 0x3EA288CF);
}

TEST(Vector3Interpolation, ReflectUsesTheNormalAsGiven)
{
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3(0, 1, 0)), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3(0, 2, 0)), Vector3(1, 7, 0));
}

TEST(Vector3Transform, MatrixRowVectorAndGrouping)
{
    const Matrix m = translation(10, 20, 30);
    EXPECT_EQ(Vector3::Transform(Vector3(1, 2, 3), m), Vector3(11, 22, 33));
    EXPECT_EQ(Vector3::TransformNormal(Vector3(1, 2, 3), m), Vector3(1, 2, 3));

    // (x*M11 + y*M21) + (z*M31 + M41): the large Z product cancels the
    // translation before the 1 is added, so it survives.
    Matrix cancel = Matrix::getIdentityProperty();
    cancel.M31 = 1e20f;
    cancel.M41 = -1e20f;
    EXPECT_EQ(Vector3::Transform(Vector3(1, 0, 1), cancel).X, 1.0f);
    // The fourth column is never read.
    Matrix projective = m;
    projective.M14 = 5.0f;
    projective.M44 = 0.0f;
    EXPECT_EQ(Vector3::Transform(Vector3(1, 2, 3), projective), Vector3(11, 22, 33));
}

TEST(Vector3Transform, QuaternionIsNotNormalised)
{
    const struct {
        Quaternion rotation;
        Vector3 expected;
    } cases[] = {
        {Quaternion(0, 0, 0, 1), Vector3(1, 2, 3)},
        {Quaternion(0, 0, 1, 0), Vector3(-1, -2, 3)},
        {Quaternion(0, 0, 2, 0), Vector3(-7, -14, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vector3::Transform(Vector3(1, 2, 3), c.rotation), c.expected);
    }
}

TEST(Vector3Transform, ReferenceFormsMayWriteOverAnInput)
{
    const Vector3 a(-3.5f, -1.3f, 1.5f);
    const Vector3 b(4.1f, 2.5f, -5.0f);
    Vector3 out = a;
    Vector3::Cross(out, b, out);
    EXPECT_EQ(out, Vector3::Cross(a, b));
    out = b;
    Vector3::Cross(a, out, out);
    EXPECT_EQ(out, Vector3::Cross(a, b));

    out = Vector3(1, 2, 3);
    Vector3::Transform(out, Quaternion(0, 0, 2, 0), out);
    EXPECT_EQ(out, Vector3(-7, -14, 3));
    out = Vector3(1, 2, 3);
    Vector3::Transform(out, translation(10, 20, 30), out);
    EXPECT_EQ(out, Vector3(11, 22, 33));
    float dot = 0;
    Vector3::Dot(a, b, dot);
    EXPECT_EQ(dot, Vector3::Dot(a, b));
}

class Vector3Arrays : public ::testing::Test {
protected:
    const Matrix move = translation(10, 20, 30);
    const std::vector<Vector3> source{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    std::vector<Vector3> destination = std::vector<Vector3>(4, Vector3(-1.0f));
};

TEST_F(Vector3Arrays, WholeFormsFillFromTheStartAndLeaveTheRest)
{
    const std::vector<Vector3> three(source.begin(), source.begin() + 3);
    std::vector<Vector3> five(5, Vector3(-1.0f));
    Vector3::Transform(three, move, five);
    EXPECT_EQ(five[0], Vector3(11, 21, 31));
    EXPECT_EQ(five[2], Vector3(13, 23, 33));
    EXPECT_EQ(five[3], Vector3(-1.0f));
    EXPECT_EQ(five[4], Vector3(-1.0f));

    Vector3::TransformNormal(three, move, five);
    EXPECT_EQ(five[1], Vector3(2.0f));
    Vector3::Transform(three, Quaternion(0, 0, 2, 0), five);
    EXPECT_EQ(five[0], Vector3::Transform(three[0], Quaternion(0, 0, 2, 0)));

    std::vector<Vector3> two(2);
    try {
        Vector3::Transform(three, move, two);
        FAIL() << "expected a throw";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "destination range exceeds destination array size");
    }
    EXPECT_EQ(two[0], Vector3::Zero);
}

TEST_F(Vector3Arrays, RangedFormsCheckBeforeWriting)
{
    Vector3::Transform(source, 1, move, destination, 2, 2);
    EXPECT_EQ(destination[1], Vector3(-1.0f));
    EXPECT_EQ(destination[2], Vector3(12, 22, 32));
    EXPECT_EQ(destination[3], Vector3(13, 23, 33));

    EXPECT_THROW(Vector3::Transform(source, -1, move, destination, 0, 2), System::IndexOutOfRangeException);
    EXPECT_THROW(Vector3::Transform(source, 0, move, destination, -1, 2), System::IndexOutOfRangeException);
    EXPECT_NO_THROW(Vector3::Transform(source, 2, move, destination, 3, 0));
    EXPECT_NO_THROW(Vector3::Transform(source, -5, move, destination, -7, -1));
    const struct {
        int sourceIndex, destinationIndex, length;
        const char* message;
    } failures[] = {
        {10, 0, 0, "source range exceeds source array size"},
        {3, 0, 2, "source range exceeds source array size"},
        {0, 3, 2, "destination range exceeds destination array size"},
        {2147483647, 0, 1, "source range exceeds source array size"},  // the end does not wrap
    };
    for (const auto& f : failures) {
        try {
            Vector3::TransformNormal(source, f.sourceIndex, move, destination, f.destinationIndex, f.length);
            ADD_FAILURE() << "expected a throw for " << f.sourceIndex << "," << f.destinationIndex;
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.getMessageProperty(), f.message);
        }
    }
    EXPECT_EQ(destination[0], Vector3(-1.0f));
}

TEST_F(Vector3Arrays, SourceAndDestinationMayBeTheSameVector)
{
    std::vector<Vector3> points = source;
    Vector3::Transform(points, move, points);
    EXPECT_EQ(points[3], Vector3(14, 24, 34));
    Vector3::Transform(points, 0, Quaternion(0, 0, 1, 0), points, 0, 1);
    EXPECT_EQ(points[0], Vector3(-11, -21, 31));
}

TEST(Vector3Checks, NaNsAreReportedInfinitiesPass)
{
    EXPECT_NO_THROW(Vector3(Inf, -Inf, 0.0f).CheckForNaNs());
    try {
        Vector3(1.0f, 2.0f, NaN).CheckForNaNs();
        FAIL() << "expected a throw";
    } catch (const System::NotFiniteNumberException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Vector3 contains NaNs!");
        EXPECT_EQ(e.getOffendingNumberProperty(), 0.0);
    }
}

TEST(Vector3Text, DebugDisplayUsesDefaultStreamFormatting)
{
    EXPECT_EQ(Vector3(1.0f, 2.5f, -3.0f).getDebugDisplayStringProperty(), "1 2.5 -3");
    EXPECT_EQ(Vector3(1.0f / 3.0f, 1234567.0f, -0.0f).getDebugDisplayStringProperty(), "0.333333 1.23457e+06 -0");
}

TEST(Vector3Constants, ForwardIsNegativeZ)
{
    EXPECT_EQ(Vector3::Forward, Vector3(0, 0, -1));
    EXPECT_EQ(Vector3::Backward, Vector3::UnitZ);
    EXPECT_EQ(Vector3::Left, -Vector3::Right);
    EXPECT_EQ(Vector3::Down, -Vector3::Up);
    EXPECT_EQ(Vector3(Vector2(1, 2), 3), Vector3(1, 2, 3));
}

}  // namespace
