#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "runtime/ArgumentException.h"

#include "framework/math/tests/MathTestSupport.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

// Vertex structures, effect parameters and content readers embed these by
// value and read vectors of them as packed floats.
template <typename T, std::size_t floats>
constexpr bool isPackedFloats = std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>
    && sizeof(T) == floats * sizeof(float) && alignof(T) == alignof(float);

static_assert(isPackedFloats<Vector2, 2>);
static_assert(isPackedFloats<Vector3, 3>);
static_assert(isPackedFloats<Vector4, 4>);
static_assert(isPackedFloats<Quaternion, 4>);
static_assert(isPackedFloats<Matrix, 16>);
static_assert(offsetof(Vector3, Z) == 8);
static_assert(offsetof(Quaternion, W) == 12);
static_assert(offsetof(Matrix, M21) == 16 && offsetof(Matrix, M41) == 48 && offsetof(Matrix, M44) == 60);
static_assert(std::is_polymorphic_v<BoundingBox> && std::is_base_of_v<System::IEquatable<BoundingBox>, BoundingBox>);
static_assert(std::is_base_of_v<System::IEquatable<BoundingSphere>, BoundingSphere>);

TEST(MathRecords, DefaultConstructionIsAllZeros)
{
    const Matrix m;
    float elements[16];
    m.ToColumnMajor(elements);
    for (const float e : elements) {
        EXPECT_BITS(e, 0);
    }
    const Quaternion q;
    EXPECT_TRUE(q.X == 0.0f && q.Y == 0.0f && q.Z == 0.0f && q.W == 0.0f);  // not the identity
    const Vector3 v;
    EXPECT_TRUE(v.X == 0.0f && v.Y == 0.0f && v.Z == 0.0f);
}

TEST(MathRecords, CopiesKeepNaNPayloadsAndNegativeZeros)
{
    const float payload = fromBits(0x7FC12345);
    const float negativeZero = fromBits(0x80000000);
    const Vector4 v(payload, negativeZero, fromBits(0xFF800001), 1.0f);
    const Vector4 copy = v;
    EXPECT_EQ(std::memcmp(&copy, &v, sizeof v), 0);

    std::vector<Vector3> run{{payload, negativeZero, 2.0f}, {3.0f, 4.0f, 5.0f}};
    const std::vector<Vector3> copied = run;
    EXPECT_EQ(std::memcmp(copied.data(), run.data(), 6 * sizeof(float)), 0);
    const auto* floats = reinterpret_cast<const float*>(run.data());
    EXPECT_BITS(floats[4], bits(4.0f));

    Matrix m(payload, negativeZero, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Matrix mc = m;
    EXPECT_EQ(std::memcmp(&mc, &m, sizeof m), 0);
}

TEST(MathRecords, BoundsKeepTheirCornersAndRefuseANegativeRadius)
{
    const BoundingBox box(Vector3(2, 2, 2), Vector3(1, 1, 1));  // inverted corners are stored as given
    EXPECT_EQ(box.Min, Vector3(2, 2, 2));
    EXPECT_TRUE(box == BoundingBox(Vector3(2, 2, 2), Vector3(1, 1, 1)));
    EXPECT_FALSE(box == BoundingBox(Vector3(2, 2, 2), Vector3(1, 1, NaN)));

    EXPECT_NO_THROW(BoundingSphere(Vector3(), 0.0f));
    EXPECT_NO_THROW(BoundingSphere(Vector3(), fromBits(0x80000000)));
    EXPECT_NO_THROW(BoundingSphere(Vector3(), NaN));
    try {
        BoundingSphere(Vector3(), -0.5f);
        FAIL() << "expected a throw";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "radius must not be negative");
    }
}

}  // namespace
