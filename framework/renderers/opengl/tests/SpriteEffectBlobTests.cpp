#include "framework/renderers/opengl/SpriteEffectFxb.h"
#include "tools/d3d9asm/SpriteEffectSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The embedded array is generated; it must not drift from its assembly.
TEST(SpriteEffectBlob, RegeneratingGivesTheEmbeddedBytes)
{
    const auto& blob = VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;
    EXPECT_EQ(VRA::Tools::SpriteEffectBytes(), std::vector<unsigned char>(blob.begin(), blob.end()));
}

}  // namespace
