#include "framework/math/Matrix.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <array>
#include <cmath>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

using Bits16 = std::array<std::uint32_t, 16>;

void expectMatrixBits(const Matrix& m, const Bits16& expected)
{
    float elements[16];
    m.ToColumnMajor(elements);
    for (int i = 0; i < 16; ++i) {
        EXPECT_BITS(elements[i], expected[i]) << "element " << i;
    }
}

Matrix scaling(float x, float y, float z)
{
    Matrix m = Matrix::getIdentityProperty();
    m.M11 = x;
    m.M22 = y;
    m.M33 = z;
    return m;
}

class MatrixPair : public ::testing::Test {
protected:
    const Matrix a{0.1f, 0.2f, 0.3f, 0.4f, -1.5f, 2.5f, 0.7f, 0.0f, 3.3f, -0.9f, 1.1f, 0.25f, 10, 20, -30, 1};
    const Matrix b{1.1f, -0.3f, 0.7f, 0.0f, 0.2f, 0.9f, -0.4f, 0.1f, -0.6f, 0.35f, 1.3f, 0.0f, 5, -7, 2.5f, 1};
};

TEST_F(MatrixPair, ProductRoundsEachElementOnceFromDouble)
{
    const Bits16 expected{0x3FFC28F6, 0xC022E148, 0x3FB0A3D7, 0x3ED70A3E, 0xBFC8F5C3, 0x403C7AE1, 0xBF91EB86,
        0x3E800000, 0x408147AE, 0xC04A8F5C, 0x40973333, 0x3E23D70A, 0x42180000, 0xC0200002, 0xC2160000, 0x40400000};
    expectMatrixBits(Matrix::Multiply(a, b), expected);
    expectMatrixBits(a * b, expected);
    Matrix product = a;
    product *= b;
    expectMatrixBits(product, expected);
    Matrix aliased = b;
    Matrix::Multiply(a, aliased, aliased);
    expectMatrixBits(aliased, expected);
}

TEST(MatrixProduct, PairsOfProductsAreAddedBeforeTheirSums)
{
    const Matrix row(1e20f, 1, -1e20f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Matrix ones(1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);
    // (1e20 + 1) + (-1e20 + 1) is 0; a running sum would end at 1.
    EXPECT_BITS((row * ones).M11, 0);
}

TEST_F(MatrixPair, DeterminantAndInverse)
{
    EXPECT_BITS(a.Determinant(), 0xC2F16148);
    expectMatrixBits(Matrix::Invert(a), {0xBE59757E, 0x3D3A5216, 0x3E999CDC, 0x3C22D5DF, 0xBDE4676E, 0x3EB807A3,
                                            0x3E056088, 0x3C45626F, 0xBD687A03, 0x3E782C4A, 0x3E35FE58, 0xBCB2017C,
                                            0x4029B0E2, 0xBEBEE6FE, 0xBE8BFEBA, 0x3BFF3717});
    Matrix inPlace = a;
    Matrix::Invert(inPlace, inPlace);
    EXPECT_EQ(inPlace, Matrix::Invert(a));

    EXPECT_EQ(Matrix::Invert(translation(1, -2, 3.5f)), translation(-1, 2, -3.5f));
    float zeros[16];
    Matrix::Invert(Matrix()).ToColumnMajor(zeros);
    for (const float e : zeros) {
        EXPECT_TRUE(std::isnan(e));
    }
}

TEST_F(MatrixPair, TransformByAQuaternionKeepsTheFourthColumn)
{
    expectMatrixBits(Matrix::Transform(a, Quaternion(0.1f, 0.2f, 0.3f, 0.9f)),
        {0x3DCCCCCD, 0x3E4CCCCE, 0x3E99999A, 0x3ECCCCCD, 0xC0043958, 0x3F8B4395, 0x3FEA3D70, 0x00000000, 0x4056A7F0,
            0x3F90624F, 0xBE8A3D6E, 0x3E800000, 0xC1733333, 0x41BCCCCD, 0xC1BFFFFF, 0x3F800000});
}

TEST_F(MatrixPair, ElementWiseOperations)
{
    const Matrix sum = a + b;
    EXPECT_EQ(sum.M12, 0.2f + -0.3f);
    EXPECT_EQ((a - b).M43, -30.0f - 2.5f);
    EXPECT_EQ((a / b).M11, 0.1f / 1.1f);
    EXPECT_EQ((a * 2.0f).M21, -3.0f);
    EXPECT_EQ((2.0f * a), a * 2.0f);
    // A true division, not a product with 1/3.
    EXPECT_BITS((Matrix(5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) / 3.0f).M11, 0x3FD55555);
    EXPECT_BITS((-Matrix()).M33, 0x80000000);
    EXPECT_EQ(Matrix::Transpose(a).M21, a.M12);
    EXPECT_EQ(Matrix::Transpose(a).M14, a.M41);
    EXPECT_BITS(Matrix::Lerp(Matrix(-2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                    Matrix(-1.9f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0.68f)
                    .M11,
        0xBFF74BC7);
}

TEST(MatrixProperties, DirectionsReadAndWriteTheirRows)
{
    Matrix m;
    m.setForwardProperty(Vector3(1, 2, 3));
    EXPECT_EQ(m.M31, -1.0f);
    EXPECT_EQ(m.getBackwardProperty(), Vector3(-1, -2, -3));
    m.setLeftProperty(Vector3(0, 0, 0));
    EXPECT_BITS(m.M12, 0x80000000);
    m.setDownProperty(Vector3(4, 5, 6));
    EXPECT_EQ(m.getUpProperty(), Vector3(-4, -5, -6));
    m.setTranslationProperty(Vector3(7, 8, 9));
    EXPECT_EQ(m.getTranslationProperty(), Vector3(7, 8, 9));
    EXPECT_EQ(m.M44, 0.0f);
    EXPECT_EQ(m.M14, 0.0f);
    EXPECT_EQ(Matrix::getIdentityProperty().getRightProperty(), Vector3::UnitX);
}

TEST(MatrixDecompose, RecoversScaleRotationAndTranslation)
{
    const Quaternion turn = Quaternion::Normalize(Quaternion(0.1f, 0.2f, 0.3f, 0.9f));
    const Matrix composed = scaling(2, 3, 4) * Matrix::Transform(Matrix::getIdentityProperty(), turn)
        * translation(5, -6, 7);
    Vector3 scale;
    Quaternion rotation;
    Vector3 moved;
    ASSERT_TRUE(composed.Decompose(scale, rotation, moved));
    EXPECT_NEAR(scale.X, 2.0f, 1e-5f);
    EXPECT_NEAR(scale.Y, 3.0f, 1e-5f);
    EXPECT_NEAR(scale.Z, 4.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(Quaternion::Dot(rotation, turn)), 1.0f, 1e-5f);
    EXPECT_EQ(moved, Vector3(5, -6, 7));
}

TEST(MatrixDecompose, DegenerateAndReflectedBases)
{
    Vector3 scale;
    Quaternion rotation;
    Vector3 moved;

    // A reflection: the sign lands on the first of the tied largest scales.
    ASSERT_TRUE(scaling(1, 1, -1).Decompose(scale, rotation, moved));
    EXPECT_EQ(scale, Vector3(-1, 1, 1));
    EXPECT_EQ(rotation, Quaternion(0, 1, 0, 0));

    // The reflection's sign goes to the largest scale, the earlier axis on ties.
    const struct {
        Vector3 diagonal;
        Vector3 expected;
    } reflections[] = {
        {Vector3(1, 3, -2), Vector3(1, -3, 2)},
        {Vector3(2, -1, 3), Vector3(2, 1, -3)},
        {Vector3(-1, 2, 2), Vector3(1, -2, 2)},
        {Vector3(3, 3, -1), Vector3(-3, 3, 1)},
        {Vector3(-3, 1, 2), Vector3(-3, 1, 2)},
    };
    for (const auto& r : reflections) {
        EXPECT_TRUE(scaling(r.diagonal.X, r.diagonal.Y, r.diagonal.Z).Decompose(scale, rotation, moved));
        EXPECT_EQ(scale, r.expected) << r.diagonal.ToString();
    }

    // A flat axis: the middle axis becomes zero and the rotation NaN, yet the
    // NaN determinant is accepted.
    EXPECT_TRUE(scaling(1, 1, 0).Decompose(scale, rotation, moved));
    EXPECT_EQ(scale, Vector3(1, 1, 0));
    EXPECT_TRUE(std::isnan(rotation.X) && std::isnan(rotation.W));

    // A shear is no rotation: false, the identity, but scale and translation written.
    Matrix shear = translation(1, 2, 3);
    shear.M21 = 1;
    EXPECT_FALSE(shear.Decompose(scale, rotation, moved));
    EXPECT_EQ(rotation, Quaternion::Identity);
    EXPECT_EQ(scale, Vector3(1, std::sqrt(2.0f), 1));
    EXPECT_EQ(moved, Vector3(1, 2, 3));
}

TEST(MatrixEquality, ComparesElementsAndHashesSignedZerosAlike)
{
    Matrix negativeZero = Matrix::getIdentityProperty();
    negativeZero.M23 = -0.0f;
    EXPECT_EQ(negativeZero, Matrix::getIdentityProperty());
    EXPECT_EQ(negativeZero.GetHashCode(), Matrix::getIdentityProperty().GetHashCode());
    // Four times 0x3F800000 wraps to 0xFE000000.
    EXPECT_EQ(Matrix::getIdentityProperty().GetHashCode(), static_cast<std::int32_t>(0xFE000000));
    Matrix withNaN = Matrix::getIdentityProperty();
    withNaN.M44 = NaN;
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
    EXPECT_TRUE(Matrix().Equals(std::any(Matrix())));
    EXPECT_FALSE(Matrix().Equals(std::any(0.0f)));
    EXPECT_NO_THROW(withNaN.CheckForNaNs());
}

TEST(MatrixLayout, ColumnMajorExportIsStorageOrder)
{
    float elements[16];
    translation(4, 5, 6).ToColumnMajor(elements);
    EXPECT_EQ(elements[12], 4.0f);
    EXPECT_EQ(elements[13], 5.0f);
    EXPECT_EQ(elements[14], 6.0f);
    EXPECT_EQ(elements[15], 1.0f);
}

TEST(MatrixText, DebugDisplayIsFourRows)
{
    EXPECT_EQ(Matrix::getIdentityProperty().getDebugDisplayStringProperty(),
        "( 1 0 0 0 ) \r\n( 0 1 0 0 ) \r\n( 0 0 1 0 ) \r\n( 0 0 0 1 )");
}

}  // namespace
