// SpriteBatch with a compiled Direct3D 9 effect of the game's own, through the
// graphics device on Mesa: the batch hands its sprites to the effect's passes.

#include "framework/graphics/BlendState.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/EffectParameterCollection.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/Texture2D.h"
#include "framework/renderers/opengl/SpriteEffectFxb.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace SpriteBatchCompiledEffect {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;

constexpr int kTargetSize = 16;

TEST(SpriteBatchCompiledEffectRealGlTest, SpritesDrawThroughTheEffectsPasses)
{
    VraTest::HeadlessGlDevice headless(kTargetSize, kTargetSize);
    GraphicsDevice& device = headless.Device();
    Texture2D white(device, 1, 1);
    const Color opaqueWhite(255, 255, 255);
    white.SetData(&opaqueWhite, 1);
    // The built-in sprite effect's own bytes stand in for a game's effect:
    // the game sets its matrix itself.
    Effect effect(device, std::vector<std::uint8_t>(kSpriteEffectFxb.begin(), kSpriteEffectFxb.end()));
    effect.getParametersProperty()["MatrixTransform"]->SetValue(
        Matrix::CreateOrthographicOffCenter(0, kTargetSize, kTargetSize, 0, 0, 1));
    RenderTarget2D target(device, kTargetSize, kTargetSize, false, SurfaceFormat::Color, DepthFormat::None, 0,
        RenderTargetUsage::DiscardContents);
    device.SetRenderTarget(&target);
    device.Clear(Color(0, 0, 0));

    SpriteBatch sprites(device);
    sprites.Begin(SpriteSortMode::Deferred, BlendState::Opaque, &SamplerState::PointClamp, nullptr, nullptr, &effect);
    sprites.Draw(white, Rectangle(4, 4, 8, 8), Color(255, 0, 0));
    sprites.End();

    device.SetRenderTarget(nullptr);
    std::vector<Color> pixels(static_cast<std::size_t>(kTargetSize) * kTargetSize);
    target.GetData(pixels.data(), static_cast<int>(pixels.size()));
    EXPECT_EQ(pixels[8 * kTargetSize + 8], Color(255, 0, 0)) << "inside the sprite";
    EXPECT_EQ(pixels[1 * kTargetSize + 1], Color(0, 0, 0)) << "above and left of it";
    EXPECT_EQ(pixels[14 * kTargetSize + 14], Color(0, 0, 0)) << "below and right of it";
}

}  // namespace SpriteBatchCompiledEffect
