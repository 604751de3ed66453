#include "framework/math/MathHelper.h"

#include "framework/math/tests/MathTestSupport.h"

#include <climits>
#include <cmath>

using Microsoft::Xna::Framework::MathHelper;
using namespace MathTests;

namespace {

// Inputs where rounding every step to single precision gives a different last
// bit: the double evaluation is what these results pin down.
TEST(MathHelperInterpolation, FormulasRunInDoublePrecision)
{
    EXPECT_BITS(MathHelper::Lerp(-2.0f, -1.9f, 0.68f), 0xBFF74BC7);
    EXPECT_BITS(MathHelper::SmoothStep(-2.0f, -1.9f, 0.32f), 0xBFFCE81E);
    EXPECT_BITS(MathHelper::Barycentric(-2.0f, -1.9f, 0.7f, 0.01f, 0.3f), 0xBF983127);
    EXPECT_BITS(MathHelper::CatmullRom(0.1f, 0.2f, 0.7f, 1.3f, 0.3f), 0x3EA288CF);
    EXPECT_BITS(MathHelper::Hermite(0.1f, 0.2f, 0.7f, 1.3f, 0.3f), 0x3E3559B4);
    EXPECT_BITS(MathHelper::SmoothStep(0.0f, 10.0f, 0.3f), 0x400A3D72);
}

TEST(MathHelperInterpolation, EndPointsAndClampedAmounts)
{
    EXPECT_EQ(MathHelper::Lerp(2.0f, 4.0f, 1.5f), 5.0f);  // no clamping
    EXPECT_EQ(MathHelper::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(MathHelper::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(MathHelper::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_TRUE(std::isnan(MathHelper::SmoothStep(0.0f, 10.0f, NaN)));
    EXPECT_EQ(MathHelper::CatmullRom(0.0f, 1.0f, 4.0f, 9.0f, 0.5f), 2.25f);
    EXPECT_EQ(MathHelper::CatmullRom(0.0f, 1.0f, 4.0f, 9.0f, 0.0f), 1.0f);
    EXPECT_EQ(MathHelper::CatmullRom(0.0f, 1.0f, 4.0f, 9.0f, 1.0f), 4.0f);

    struct Ends {
        float value1, tangent1, value2, tangent2;
    };
    for (const Ends& e : {Ends{0.1f, 7.0f, -3.3f, 1e6f}, Ends{-1e-30f, 0.3f, 123456.7f, -2.0f}}) {
        EXPECT_SAME_FLOAT(MathHelper::Hermite(e.value1, e.tangent1, e.value2, e.tangent2, 0.0f), e.value1);
        EXPECT_SAME_FLOAT(MathHelper::Hermite(e.value1, e.tangent1, e.value2, e.tangent2, 1.0f), e.value2);
    }
    // The basis weights at the midpoint, one input at a time.
    EXPECT_EQ(MathHelper::Hermite(1, 0, 0, 0, 0.5f), 0.5f);
    EXPECT_EQ(MathHelper::Hermite(0, 0, 1, 0, 0.5f), 0.5f);
    EXPECT_EQ(MathHelper::Hermite(0, 1, 0, 0, 0.5f), 0.125f);
    EXPECT_EQ(MathHelper::Hermite(0, 0, 0, 1, 0.5f), -0.125f);
}

TEST(MathHelperLimits, ClampMinAndMaxFollowTheirComparisonOrder)
{
    EXPECT_EQ(MathHelper::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(MathHelper::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathHelper::Clamp(-3, 0, 7), 0);
    EXPECT_EQ(MathHelper::Clamp(9, 0, 7), 7);
    EXPECT_EQ(MathHelper::Clamp(INT_MIN, INT_MIN, INT_MAX), INT_MIN);
    EXPECT_TRUE(std::isnan(MathHelper::Clamp(NaN, 0.0f, 1.0f)));
    EXPECT_EQ(MathHelper::Clamp(2.0f, 0.0f, 1.0f), 1.0f);

    EXPECT_TRUE(std::isnan(MathHelper::Max(NaN, 1.0f)));
    EXPECT_TRUE(std::isnan(MathHelper::Max(1.0f, NaN)));
    EXPECT_TRUE(std::isnan(MathHelper::Min(NaN, 1.0f)));
    EXPECT_TRUE(std::isnan(MathHelper::Min(1.0f, NaN)));
    EXPECT_EQ(MathHelper::Max(-1.0f, 2.0f), 2.0f);
    EXPECT_EQ(MathHelper::Min(-1.0f, 2.0f), -1.0f);

    EXPECT_BITS(MathHelper::Distance(1.0f, 1.0f), 0x00000000);  // never a negative zero
    EXPECT_EQ(MathHelper::Distance(-2.0f, 3.0f), 5.0f);
}

TEST(MathHelperAngles, ConversionFactorsAreTheExactSingleConstants)
{
    EXPECT_BITS(MathHelper::ToDegrees(1.0f), 0x42652EE0);
    EXPECT_BITS(MathHelper::ToRadians(1.0f), 0x3C8EFA35);
    EXPECT_BITS(MathHelper::ToDegrees(fromBits(0x40490FDB)), 0x43340000);  // pi gives exactly 180
}

TEST(MathHelperAngles, WrapAngleLandsInTheHalfOpenInterval)
{
    const float pi = fromBits(0x40490FDB);
    EXPECT_SAME_FLOAT(MathHelper::WrapAngle(pi), pi);
    EXPECT_SAME_FLOAT(MathHelper::WrapAngle(-pi), pi);
    EXPECT_BITS(MathHelper::WrapAngle(fromBits(0x4096CBE4)), 0xBFC90FDC);  // 3*pi/2 -> about -pi/2
    EXPECT_EQ(MathHelper::WrapAngle(0.5f), 0.5f);
    EXPECT_BITS(MathHelper::WrapAngle(-7.0f), 0xBF378128);
    EXPECT_TRUE(std::isnan(MathHelper::WrapAngle(Inf)));
    EXPECT_TRUE(std::isnan(MathHelper::WrapAngle(NaN)));
}

TEST(MathHelperEpsilon, MachineEpsilonIsTwoToTheMinus24)
{
    EXPECT_BITS(MathHelper::GetMachineEpsilonFloat(), 0x33800000);
    EXPECT_BITS(MathHelper::MachineEpsilonFloat, 0x33800000);
    EXPECT_FALSE(MathHelper::WithinEpsilon(1.0f, fromBits(0x3F800001)));  // differs by 2^-23
    EXPECT_TRUE(MathHelper::WithinEpsilon(0.25f, 0.25f));
    EXPECT_TRUE(MathHelper::WithinEpsilon(fromBits(0x33000000), 0.0f));   // 2^-25
    EXPECT_FALSE(MathHelper::WithinEpsilon(fromBits(0x33800000), 0.0f));  // not strictly below
}

TEST(MathHelperMsaa, ClosestPowerRoundsDownToAPowerOfTwo)
{
    const struct {
        int request, expected;
    } cases[] = {{1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 4}, {8, 8}, {9, 8}, {16, 16}, {0, 0}, {-5, 0},
        {INT_MIN, 0}, {1 << 30, 1 << 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathHelper::ClosestMSAAPower(c.request), c.expected) << c.request;
    }
    MathHelper::ClosestMSAAPower(INT_MAX);  // leaves the 32-bit range; must still be defined
}

}  // namespace
