#pragma once

#include "framework/math/BoundingBox.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace MathTests {

inline std::uint32_t bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

inline float fromBits(std::uint32_t pattern)
{
    return std::bit_cast<float>(pattern);
}

inline const float NaN = std::numeric_limits<float>::quiet_NaN();
inline const float Inf = std::numeric_limits<float>::infinity();

// Distance in units in the last place, for results that go through the C
// library's sine, cosine, tangent or arc cosine.
inline std::int64_t ulpDistance(float a, float b)
{
    auto ordered = [](float v) {
        const auto raw = static_cast<std::int64_t>(std::bit_cast<std::int32_t>(v));
        return raw < 0 ? std::int64_t{INT32_MIN} - raw : raw;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// The identity moved by (x, y, z).
inline Microsoft::Xna::Framework::Matrix translation(float x, float y, float z)
{
    auto m = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    m.setTranslationProperty(Microsoft::Xna::Framework::Vector3(x, y, z));
    return m;
}

inline const Microsoft::Xna::Framework::BoundingBox unitBox(
    Microsoft::Xna::Framework::Vector3(0, 0, 0), Microsoft::Xna::Framework::Vector3(1, 1, 1));

}  // namespace MathTests

// Bit-for-bit float comparison that prints both patterns on failure.
#define EXPECT_BITS(actual, expectedBits)                                                                  \
    EXPECT_EQ(::MathTests::bits(actual), static_cast<std::uint32_t>(expectedBits))                         \
        << "value " << (actual)

#define EXPECT_SAME_FLOAT(actual, expected) EXPECT_EQ(::MathTests::bits(actual), ::MathTests::bits(expected))

#define EXPECT_NEAR_ULP(actual, expected, ulps) EXPECT_LE(::MathTests::ulpDistance((actual), (expected)), (ulps)) \
    << (actual) << " vs " << (expected)
