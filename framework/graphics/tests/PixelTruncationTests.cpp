#include "framework/graphics/PixelTruncation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using VRA::Internal::Graphics::TruncateToPixel;

namespace {

TEST(PixelTruncation, TowardZeroWithSaturation)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        std::int32_t pixels;
    };
    for (const Case c : {Case{1.9f, 1}, Case{-1.9f, -1}, Case{-0.5f, 0}, Case{1e10f, INT32_MAX},
             Case{2147483648.0f, INT32_MAX}, Case{-2147483648.0f, INT32_MIN}, Case{-1e10f, INT32_MIN},
             Case{2147483520.0f, 2147483520}, Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{inf, 0},
             Case{-inf, 0}}) {
        EXPECT_EQ(TruncateToPixel(c.value), c.pixels) << c.value;
    }
}

}  // namespace
