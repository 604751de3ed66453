#include "framework/renderers/opengl/ReadRenderTargetPixels.h"
#include "framework/math/PackedVectorChannels.h"
#include "framework/renderers/opengl/TextureUploadFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using VRA::Internal::Math::FloatToHalfBits;
using VRA::Internal::Renderers::VudoZI::TexelBytes;

// Half targets read through floats on OpenGL ES must come back as the halves they hold.
TEST(HalfReadback, FloatsNarrowToTheHalvesTheyCameFrom)
{
    struct Case {
        float value;
        std::uint16_t half;
    };
    const Case cases[] = {
        {1.0f, 0x3C00},
        {-2.0f, 0xC000},
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        {65504.0f, 0x7BFF},
        {1.0e6f, 0x7FFF},
        {-1.0e6f, 0xFFFF},
        {0x1p-24f, 0x0001},
        {0x1p-20f, 0x0010},
        {1.0e-10f, 0x0000},
        {1.0f + 0x1p-11f, 0x3C00},
        {1.0f + 3.0f * 0x1p-11f, 0x3C02},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToHalfBits(c.value), c.half) << c.value;
    }
}

TEST(TexelByteCount, SaturatesInsteadOfWrapping)
{
    EXPECT_EQ(TexelBytes(5, 3, 1, 2), 30u);
    EXPECT_EQ(TexelBytes(4, 4, 4, 16), 1024u);
    EXPECT_EQ(TexelBytes(0, 3, 1, 4), 0u);
    EXPECT_EQ(TexelBytes(-1, 3, 1, 4), 0u);
    const int big = std::numeric_limits<int>::max();
    EXPECT_EQ(TexelBytes(big, big, big, 16), std::numeric_limits<std::size_t>::max());
}

}  // namespace
