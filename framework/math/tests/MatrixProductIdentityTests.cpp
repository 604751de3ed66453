// The run-time matrix product against the element-by-element form it
// replaces: the same bits for ordinary, huge, tiny and infinite results, NaN
// where that form gives NaN.

#include "framework/math/Matrix.h"

#include "framework/math/tests/MathTestSupport.h"

#include <array>
#include <cstdint>
#include <limits>
#include <cmath>
#include <random>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

using std::numeric_limits;

// Elements that stress rounding and the non-finite rules.
const std::array<float, 16> specialElements = {
    0.0f,
    -0.0f,
    1.0f,
    -1.0f,
    numeric_limits<float>::infinity(),
    -numeric_limits<float>::infinity(),
    numeric_limits<float>::quiet_NaN(),
    fromBits(0xffc00001u),  // negative NaN with a payload
    fromBits(0x7f800001u),  // signalling NaN
    numeric_limits<float>::denorm_min(),
    -fromBits(0x007fffffu),  // largest subnormal, negative
    numeric_limits<float>::min(),
    numeric_limits<float>::max(),
    -numeric_limits<float>::max(),
    1.0f + numeric_limits<float>::epsilon(),
    3.4e19f,
};

class ProductElements {
public:
    explicit ProductElements(std::uint32_t seed) : engine_(seed) {}

    // Mostly ordinary values over many scales, some raw bit patterns, some
    // special elements.
    float next()
    {
        const std::uint32_t kind = engine_() % 8;
        if (kind == 0) {
            return specialElements[engine_() % specialElements.size()];
        }
        if (kind == 1) {
            return fromBits(static_cast<std::uint32_t>(engine_()));
        }
        std::uniform_real_distribution<float> mantissa(-2.0f, 2.0f);
        std::uniform_int_distribution<int> exponent(kind == 2 ? -140 : -20, kind == 2 ? 120 : 20);
        return std::ldexp(mantissa(engine_), exponent(engine_));
    }

    Matrix nextMatrix()
    {
        Matrix m;
        float* elements = &m.M11;
        for (int i = 0; i < 16; ++i) {
            elements[i] = next();
        }
        return m;
    }

private:
    std::mt19937 engine_;
};

// The same bits, or NaN for NaN: which NaN a sum of two NaNs keeps depends
// on the operand order the compiler picks for a commutative addition, so it
// already differs between builds of the element-by-element form.
void expectSameBits(const Matrix& actual, const Matrix& expected, const Matrix& a, const Matrix& b)
{
    float got[16];
    float want[16];
    actual.ToColumnMajor(got);
    expected.ToColumnMajor(want);
    for (int i = 0; i < 16; ++i) {
        if (std::isnan(want[i])) {
            ASSERT_TRUE(std::isnan(got[i])) << "element " << i << "\na = " << a.ToString() << "\nb = " << b.ToString();
            continue;
        }
        ASSERT_EQ(bits(got[i]), bits(want[i])) << "element " << i << "\na = " << a.ToString() << "\nb = " << b.ToString();
    }
}

TEST(MatrixProductIdentity, RandomAndSpecialMatricesGiveTheElementwiseBits)
{
    ProductElements elements(20240611u);
    for (int i = 0; i < 200000; ++i) {
        const Matrix a = elements.nextMatrix();
        const Matrix b = elements.nextMatrix();
        expectSameBits(Matrix::Multiply(a, b), Matrix::MultiplyPortable(a, b), a, b);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(MatrixProductIdentity, EverySpecialElementMeetsEveryOther)
{
    for (const float x : specialElements) {
        for (const float y : specialElements) {
            const Matrix a(x, y, 1.0f, -0.0f, y, x, 0.5f, 2.0f, -x, 3.0f, y, 0.0f, 1.0f, x, -y, 7.0f);
            const Matrix b(y, -x, 0.25f, x, 1.0f, y, x, -1.0f, x, 0.0f, -y, 4.0f, -0.0f, y, x, 1.0f);
            expectSameBits(a * b, Matrix::MultiplyPortable(a, b), a, b);
            expectSameBits(b * a, Matrix::MultiplyPortable(b, a), b, a);
        }
    }
}

TEST(MatrixProductIdentity, TheResultMayAliasAnOperand)
{
    const Matrix a(0.1f, 0.2f, 0.3f, 0.4f, -1.5f, 2.5f, 0.7f, 0.0f, 3.3f, -0.9f, 1.1f, 0.25f, 10, 20, -30, 1);
    const Matrix b(1.1f, -0.3f, 0.7f, 0.0f, 0.2f, 0.9f, -0.4f, 0.1f, -0.6f, 0.35f, 1.3f, 0.0f, 5, -7, 2.5f, 1);
    const Matrix expected = Matrix::MultiplyPortable(a, b);

    Matrix left = a;
    Matrix::Multiply(left, b, left);
    expectSameBits(left, expected, a, b);
    Matrix right = b;
    Matrix::Multiply(a, right, right);
    expectSameBits(right, expected, a, b);
    Matrix both = a;
    both *= both;
    expectSameBits(both, Matrix::MultiplyPortable(a, a), a, a);
}

// Constant evaluation still takes the portable form.
static_assert(Matrix::Multiply(Matrix::getIdentityProperty(), Matrix::getIdentityProperty())
    == Matrix::getIdentityProperty());

}  // namespace
