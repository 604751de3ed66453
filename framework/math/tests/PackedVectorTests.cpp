#include "framework/math/Alpha8.h"
#include "framework/math/Bgr565.h"
#include "framework/math/Bgra4444.h"
#include "framework/math/Bgra5551.h"
#include "framework/math/HalfSingle.h"
#include "framework/math/HalfVector2.h"
#include "framework/math/HalfVector4.h"
#include "framework/math/NormalizedByte2.h"
#include "framework/math/NormalizedByte4.h"
#include "framework/math/PackedVectorChannels.h"
#include "framework/math/Rg32.h"
#include "framework/math/Rgba1010102.h"
#include "framework/math/Rgba64.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Microsoft::Xna::Framework::Graphics::PackedVector;
using Microsoft::Xna::Framework::Vector4;

struct PackRow {
    const char* what;
    std::uint64_t packed;
    std::uint64_t expected;
};

TEST(PackedVectorTest, ChannelsLandInTheirBits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PackRow rows[] = {
        {"bgr565 red", Bgr565(1, 0, 0).getPackedValueProperty(), 0xF800},
        {"bgr565 green", Bgr565(0, 1, 0).getPackedValueProperty(), 0x07E0},
        {"bgr565 blue", Bgr565(0, 0, 1).getPackedValueProperty(), 0x001F},
        // Clamped above and below; 15.5 rounds to the even 16.
        {"bgr565 clamps and rounds to even", Bgr565(2, -1, 0.5f).getPackedValueProperty(), 0xF810},
        {"bgr565 NaN is zero", Bgr565(nan, nan, nan).getPackedValueProperty(), 0},
        {"bgra4444 opaque red", Bgra4444(1, 0, 0, 1).getPackedValueProperty(), 0xFF00},
        {"bgra5551 opaque black", Bgra5551(0, 0, 0, 1).getPackedValueProperty(), 0x8000},
        {"bgra5551 blue", Bgra5551(0, 0, 1, 0).getPackedValueProperty(), 0x001F},
        {"rgba1010102 red", Rgba1010102(1, 0, 0, 0).getPackedValueProperty(), 0x3FF},
        {"rgba1010102 alpha", Rgba1010102(0, 0, 0, 1).getPackedValueProperty(), 0xC0000000u},
        {"alpha8 half", Alpha8(0.5f).getPackedValueProperty(), 128},
        {"rg32 red", Rg32(1, 0).getPackedValueProperty(), 0xFFFF},
        {"rg32 green", Rg32(0, 1).getPackedValueProperty(), 0xFFFF0000u},
        {"rgba64 alpha", Rgba64(0, 0, 0, 1).getPackedValueProperty(), 0xFFFF000000000000ull},
        {"normalizedbyte2 extremes", NormalizedByte2(-1, 1).getPackedValueProperty(), 0x7F81},
        {"normalizedbyte4 w", NormalizedByte4(0, 0, 0, -1).getPackedValueProperty(), 0x81000000u},
        {"halfsingle one", HalfSingle(1.0f).getPackedValueProperty(), 0x3C00},
        {"halfsingle saturates", HalfSingle(1.0e6f).getPackedValueProperty(), 0x7FFF},
        {"halfsingle negative saturates", HalfSingle(-1.0e6f).getPackedValueProperty(), 0xFFFF},
        {"halfvector2", HalfVector2(1.0f, -2.0f).getPackedValueProperty(), 0xC0003C00u},
        {"halfvector4 w", HalfVector4(0, 0, 0, 0.5f).getPackedValueProperty(), 0x3800000000000000ull},
    };
    for (const PackRow& row : rows) {
        EXPECT_EQ(row.packed, row.expected) << row.what;
    }
}

TEST(PackedVectorTest, ToVector4FillsTheMissingChannels)
{
    const struct {
        const char* what;
        Vector4 actual;
        Vector4 expected;
    } rows[] = {
        {"bgr565", Bgr565(1, 0, 1).ToVector4(), Vector4(1, 0, 1, 1)},
        {"alpha8", Alpha8(1).ToVector4(), Vector4(0, 0, 0, 1)},
        {"rg32", Rg32(1, 0).ToVector4(), Vector4(1, 0, 0, 1)},
        {"normalizedbyte2", NormalizedByte2(-1, 1).ToVector4(), Vector4(-1, 1, 0, 1)},
        {"halfsingle", HalfSingle(-0.5f).ToVector4(), Vector4(-0.5f, 0, 0, 1)},
        {"halfvector2", HalfVector2(2, 0.25f).ToVector4(), Vector4(2, 0.25f, 0, 1)},
        {"halfvector4", HalfVector4(1, 2, 3, 4).ToVector4(), Vector4(1, 2, 3, 4)},
        {"bgra4444", Bgra4444(0, 1, 0, 1).ToVector4(), Vector4(0, 1, 0, 1)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.actual, row.expected) << row.what;
    }
}

TEST(PackedVectorTest, PackFromVector4RoundTripsExactCodes)
{
    const Vector4 codes(3.0f / 31.0f, 60.0f / 63.0f, 17.0f / 31.0f, 1.0f);
    Bgr565 packed;
    packed.PackFromVector4(codes);
    EXPECT_EQ(packed.getPackedValueProperty(), 3u << 11 | 60u << 5 | 17u);
    EXPECT_EQ(Bgr565(packed.ToVector4()), packed);

    Rgba1010102 wide;
    wide.setPackedValueProperty(0x12345678u);
    Rgba1010102 again;
    again.PackFromVector4(wide.ToVector4());
    EXPECT_EQ(again.getPackedValueProperty(), 0x12345678u);
}

TEST(PackedVectorTest, TheMostNegativeSignedCodeReadsAsMinusOne)
{
    NormalizedByte2 value;
    value.setPackedValueProperty(0x8080);
    EXPECT_EQ(value.ToVector4(), Vector4(-1, -1, 0, 1));
}

TEST(PackedVectorTest, HalfBitsRoundToNearestEvenAndReadExponent31AsFinite)
{
    using VRA::Internal::Math::FloatToHalfBits;
    using VRA::Internal::Math::HalfBitsToFloat;
    EXPECT_EQ(FloatToHalfBits(1.0f + std::ldexp(1.0f, -11)), 0x3C00) << "a tie rounds to the even code";
    EXPECT_EQ(FloatToHalfBits(1.0f + 3 * std::ldexp(1.0f, -11)), 0x3C02);
    EXPECT_EQ(FloatToHalfBits(std::ldexp(1.0f, -24)), 0x0001) << "the smallest subnormal";
    EXPECT_EQ(FloatToHalfBits(std::ldexp(1.0f, -26)), 0x0000);
    EXPECT_EQ(HalfBitsToFloat(0x7FFF), 131008.0f);
    EXPECT_EQ(HalfBitsToFloat(0x8001), -std::ldexp(1.0f, -24));
}

}  // namespace
