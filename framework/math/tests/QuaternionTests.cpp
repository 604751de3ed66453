#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <cmath>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

void expectQuaternionBits(const Quaternion& q, std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w)
{
    EXPECT_BITS(q.X, x);
    EXPECT_BITS(q.Y, y);
    EXPECT_BITS(q.Z, z);
    EXPECT_BITS(q.W, w);
}

void expectQuaternionNear(const Quaternion& q, std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w)
{
    EXPECT_NEAR_ULP(q.X, fromBits(x), 4);
    EXPECT_NEAR_ULP(q.Y, fromBits(y), 4);
    EXPECT_NEAR_ULP(q.Z, fromBits(z), 4);
    EXPECT_NEAR_ULP(q.W, fromBits(w), 4);
}

bool allNaN(const Quaternion& q)
{
    return std::isnan(q.X) && std::isnan(q.Y) && std::isnan(q.Z) && std::isnan(q.W);
}

class QuaternionPair : public ::testing::Test {
protected:
    const Quaternion a{0.1f, 0.2f, 0.3f, 0.9f};
    const Quaternion b{-0.4f, 0.5f, 0.6f, 0.7f};
};

TEST_F(QuaternionPair, ProductIsSingleAndQuotientIsDouble)
{
    expectQuaternionBits(Quaternion::Multiply(a, b), 0xBEA3D70A, 0x3ED1EB84, 0x3F6147AE, 0x3EC7AE14);
    expectQuaternionBits(a * b, 0xBEA3D70A, 0x3ED1EB84, 0x3F6147AE, 0x3EC7AE14);
    // The quotient keeps the inverse in double: multiplying by the rounded
    // inverse would give 0x3EBAEBAF, 0xBDD34D36, 0xBEBAEBB0.
    expectQuaternionBits(Quaternion::Divide(a, b), 0x3EBAEBAE, 0xBDD34D32, 0xBEBAEBAF, 0x3F30C30C);
    expectQuaternionBits(a / b, 0x3EBAEBAE, 0xBDD34D32, 0xBEBAEBAF, 0x3F30C30C);
    expectQuaternionBits(Quaternion::Inverse(b), 0x3EA28A29, 0xBECB2CB3, 0xBEF3CF3D, 0x3F0E38E3);
    EXPECT_EQ(Quaternion::Concatenate(a, b), Quaternion::Multiply(b, a));
}

TEST_F(QuaternionPair, LengthsAndNormalisation)
{
    EXPECT_BITS(b.Length(), 0x3F8FADFD);
    EXPECT_BITS(b.LengthSquared(), 0x3FA147AE);
    expectQuaternionBits(Quaternion::Normalize(b), 0xBEB6734A, 0x3EE4101C, 0x3F08D678, 0x3F1FA4E0);
    Quaternion inPlace = b;
    inPlace.Normalize();
    EXPECT_EQ(inPlace, Quaternion::Normalize(b));
    Quaternion out = b;
    Quaternion::Normalize(out, out);
    EXPECT_EQ(out, inPlace);
    EXPECT_BITS(Quaternion::Dot(a, b), 0x3F5EB852);

    EXPECT_EQ(Quaternion().Length(), 0.0f);
    EXPECT_TRUE(allNaN(Quaternion::Normalize(Quaternion())));
    EXPECT_TRUE(allNaN(Quaternion::Inverse(Quaternion())));
}

TEST_F(QuaternionPair, ReferenceFormsMayWriteOverAnInput)
{
    Quaternion out = a;
    Quaternion::Multiply(out, b, out);
    EXPECT_EQ(out, a * b);
    out = b;
    Quaternion::Multiply(a, out, out);
    EXPECT_EQ(out, a * b);
    out = b;
    Quaternion::Divide(a, out, out);
    EXPECT_EQ(out, a / b);
}

TEST_F(QuaternionPair, LerpBlendsAndNormalisesInSingle)
{
    expectQuaternionBits(Quaternion::Lerp(a, b, 0.3f), 0xBD52C0EB, 0x3E98CBDD, 0x3ECD7C17, 0x3F5D4A8F);
    // Opposite hemispheres: the blend subtracts, so q and -q give q again.
    const Quaternion unit = Quaternion::Normalize(b);
    const Quaternion blended = Quaternion::Lerp(unit, -unit, 0.5f);
    EXPECT_NEAR_ULP(blended.X, unit.X, 2);
    EXPECT_NEAR_ULP(blended.W, unit.W, 2);
}

TEST_F(QuaternionPair, SlerpFollowsTheArcOrFallsBackToALinearBlend)
{
    expectQuaternionNear(Quaternion::Slerp(a, b, 0.3f), 0xBD5A955C, 0x3E9954F6, 0x3ECE001A, 0x3F5D0290);
    const Quaternion unit = Quaternion::Normalize(b);
    for (const float amount : {0.0f, 0.25f, 1.0f}) {
        // q against -q: dot -1, flipped to 1, blended linearly with -amount.
        const Quaternion q = Quaternion::Slerp(unit, -unit, amount);
        EXPECT_NEAR_ULP(q.Y, unit.Y, 2) << amount;
    }
    // Nearly equal inputs: the plain, unnormalised blend.
    const Quaternion near{0.0f, 0.0f, 0.0001f, 1.0f};
    const Quaternion blend = Quaternion::Slerp(Quaternion::Identity, near, 0.5f);
    EXPECT_EQ(blend, Quaternion(0.0f, 0.0f, 0.5f * 0.0001f, 1.0f));

    const Quaternion start = Quaternion::Slerp(Quaternion::Normalize(a), unit, 0.0f);
    EXPECT_NEAR_ULP(start.Z, Quaternion::Normalize(a).Z, 4);
    const Quaternion end = Quaternion::Slerp(Quaternion::Normalize(a), unit, 1.0f);
    EXPECT_NEAR_ULP(end.Z, unit.Z, 4);
}

TEST(QuaternionFactories, AxisAngleAndEulerAnglesUseDoubleSineAndCosine)
{
    expectQuaternionNear(Quaternion::CreateFromAxisAngle(Vector3(0.6f, 0.8f, 0.0f), 2.0f), 0x3F013FFC, 0x3F2C5550, 0,
        0x3F0A5140);
    expectQuaternionNear(Quaternion::CreateFromYawPitchRoll(0.3f, -0.5f, 1.1f), 0xBE080EA6, 0x3E80AAA6, 0x3F0842E3,
        0x3F4C23D4);
    EXPECT_EQ(Quaternion::CreateFromAxisAngle(Vector3(3, 4, 5), 0.0f), Quaternion::Identity);
    const Quaternion halfTurn = Quaternion::CreateFromAxisAngle(Vector3::UnitZ, fromBits(0x40490FDB));
    EXPECT_EQ(halfTurn.Z, 1.0f);
    EXPECT_NEAR_ULP(halfTurn.W, fromBits(0xB33BBD2E), 2);  // about -4.37e-8
}

TEST(QuaternionFactories, RotationMatrixBranchesOnTheDiagonal)
{
    const struct {
        const char* name;
        float m11, m22, m33;
        Quaternion expected;
    } cases[] = {
        {"identity (trace)", 1, 1, 1, Quaternion(0, 0, 0, 1)},
        {"half turn about X", 1, -1, -1, Quaternion(1, 0, 0, 0)},
        {"half turn about Y", -1, 1, -1, Quaternion(0, 1, 0, 0)},
        {"half turn about Z", -1, -1, 1, Quaternion(0, 0, 1, 0)},
        {"tie goes to X", -1, -1, -1, Quaternion(0.5f * std::sqrt(2.0f), 0, 0, 0)},
    };
    for (const auto& c : cases) {
        Matrix m;
        m.M11 = c.m11;
        m.M22 = c.m22;
        m.M33 = c.m33;
        EXPECT_EQ(Quaternion::CreateFromRotationMatrix(m), c.expected) << c.name;
    }
    // NaN elements fail every comparison and end on the Z branch.
    const Matrix allNaN(NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, 0, 0, 0, 1);
    EXPECT_TRUE(std::isnan(Quaternion::CreateFromRotationMatrix(allNaN).Z));
}

TEST(QuaternionEquality, SignedZerosHashAlikeAndDebugTextNamesTheIdentity)
{
    const Quaternion negativeZeros(-0.0f, 0.0f, -0.0f, 1.0f);
    EXPECT_EQ(negativeZeros, Quaternion::Identity);
    EXPECT_EQ(negativeZeros.GetHashCode(), Quaternion::Identity.GetHashCode());
    EXPECT_EQ(Quaternion::Identity.GetHashCode(), 0x3F800000);
    EXPECT_EQ(negativeZeros.getDebugDisplayStringProperty(), "Identity");
    EXPECT_EQ(Quaternion(0.5f, 0.5f, 0.5f, 0.5f).getDebugDisplayStringProperty(), "0.5 0.5 0.5 0.5");
    const Quaternion withNaN(NaN, 0, 0, 1);
    EXPECT_TRUE(withNaN != withNaN);
    EXPECT_TRUE(Quaternion::Identity.Equals(std::any(Quaternion(0, 0, 0, 1))));
    EXPECT_FALSE(Quaternion::Identity.Equals(std::any(Vector4(0, 0, 0, 1))));
    EXPECT_EQ(Quaternion(Vector3(1, 2, 3), 4), Quaternion(1, 2, 3, 4));
    EXPECT_EQ(Quaternion::Conjugate(Quaternion(1, 2, 3, 4)), Quaternion(-1, -2, -3, 4));
}

}  // namespace
