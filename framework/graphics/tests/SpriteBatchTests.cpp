#include "framework/graphics/ColorMatrixEffect.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/SpriteRuns.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "framework/graphics/tests/SpriteTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::RecordedSprite;
using VraTest::RecordingSpriteRenderer;
using VraTest::SpriteRendererLog;

std::vector<std::string> CallsNamed(const SpriteRendererLog& log, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& call : log.calls) {
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

// A batch without a device on a recording sprite batcher.
class SpriteBatchHeadTest : public ::testing::Test {
protected:
    std::shared_ptr<SpriteRendererLog> log = std::make_shared<SpriteRendererLog>();
    SpriteBatch batch{std::make_unique<RecordingSpriteRenderer>(log)};
    Texture2D texture = Texture2D::CreateWithRendererForTests(
        32, 16, std::make_shared<VRA::Testing::FakeTextureRenderer>(32, 16));

    std::vector<float> DrawnXs() const
    {
        std::vector<float> xs;
        for (const auto& sprite : log->sprites) {
            xs.push_back(sprite.x);
        }
        return xs;
    }
};

TEST_F(SpriteBatchHeadTest, MisorderedCallsAreRefusedWithTheirMessages)
{
    EXPECT_THROW(
        {
            try {
                batch.End();
            } catch (const System::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "Begin must be called successfully before End can be called.");
                throw;
            }
        },
        System::InvalidOperationException);
    EXPECT_THROW(
        {
            try {
                batch.Draw(texture, 1.0f, 2.0f);
            } catch (const System::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "Begin must be called successfully before a Draw can be called.");
                throw;
            }
        },
        System::InvalidOperationException);

    batch.Begin(SpriteSortMode::BackToFront, BlendState::Additive);
    try {
        batch.Begin();
        FAIL() << "a second Begin was accepted";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Begin cannot be called again until End has been successfully called.");
    }
    // The first Begin stays in force.
    EXPECT_TRUE(batch.IsBegunInternal());
    EXPECT_EQ(batch.getSortModeInternal(), SpriteSortMode::BackToFront);
    EXPECT_EQ(batch.getBlendStateInternal().getColorDestinationBlendProperty(), Blend::One);
    batch.End();
    EXPECT_FALSE(batch.IsBegunInternal());
}

TEST_F(SpriteBatchHeadTest, AnUnknownSortModeIsRefusedAtBeginAndLeavesTheBatchUsable)
{
    for (const int mode : {-1, 5, 99}) {
        EXPECT_THROW(batch.Begin(static_cast<SpriteSortMode>(mode), nullptr, nullptr, nullptr, nullptr),
                     System::ArgumentOutOfRangeException)
            << mode;
        EXPECT_FALSE(batch.IsBegunInternal());
    }
    EXPECT_TRUE(log->calls.empty());
    batch.Begin();
    batch.Draw(texture, 1.0f, 1.0f);
    batch.End();
    EXPECT_EQ(log->sprites.size(), 1u);
}

TEST_F(SpriteBatchHeadTest, BeginWithoutArgumentsUsesTheDefaults)
{
    batch.Begin();
    EXPECT_EQ(batch.getSortModeInternal(), SpriteSortMode::Deferred);
    EXPECT_EQ(batch.getBlendStateInternal().getColorSourceBlendProperty(), Blend::One);
    EXPECT_EQ(batch.getBlendStateInternal().getColorDestinationBlendProperty(), Blend::InverseSourceAlpha);
    EXPECT_EQ(batch.getSamplerStateInternal().getFilterProperty(), TextureFilter::Linear);
    EXPECT_EQ(batch.getSamplerStateInternal().getAddressUProperty(), TextureAddressMode::Clamp);
    EXPECT_FALSE(batch.getDepthStencilStateInternal().getDepthBufferEnableProperty());
    EXPECT_EQ(batch.getRasterizerStateInternal().getCullModeProperty(), CullMode::CullCounterClockwiseFace);
    EXPECT_EQ(batch.getCustomEffectInternal(), nullptr);
    EXPECT_EQ(batch.getTransformMatrixInternal(), Matrix::getIdentityProperty());
    const std::vector<std::string> expected = {"SetCustomEffect null", "SetTransformMatrix", "SetSamplerState 0 1 1 1",
                                               "Immediate off", "Begin"};
    EXPECT_EQ(log->calls, expected);
}

TEST_F(SpriteBatchHeadTest, OutOfRangeSamplerValuesReachTheRendererAsZero)
{
    SamplerState sampler;
    sampler.setFilterProperty(static_cast<TextureFilter>(9));
    sampler.setAddressUProperty(static_cast<TextureAddressMode>(3));
    sampler.setAddressVProperty(static_cast<TextureAddressMode>(-1));
    sampler.setAddressWProperty(TextureAddressMode::Mirror);
    batch.Begin(SpriteSortMode::Deferred, nullptr, &sampler, nullptr, nullptr);
    EXPECT_EQ(CallsNamed(*log, "SetSamplerState"), std::vector<std::string>{"SetSamplerState 0 0 0 2"});
}

TEST_F(SpriteBatchHeadTest, SortModesOrderTheSpritesAtEnd)
{
    struct Case {
        SpriteSortMode mode;
        std::vector<float> depths;
        std::vector<float> drawnXs;  // each sprite's x is its call index
    };
    const std::vector<Case> cases = {
        {SpriteSortMode::BackToFront, {0.2f, 0.9f, 0.5f}, {1, 2, 0}},
        {SpriteSortMode::FrontToBack, {0.2f, 0.9f, 0.5f}, {0, 2, 1}},
        {SpriteSortMode::Deferred, {0.2f, 0.9f, 0.5f}, {0, 1, 2}},
        // The quicksort does not keep equal keys in call order.
        {SpriteSortMode::FrontToBack, {0.5f, 0.5f, 0.5f}, {2, 1, 0}},
        {SpriteSortMode::BackToFront, {0.1f, 0.7f, 0.7f, 0.3f, 0.7f}, {4, 1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        log->sprites.clear();
        batch.Begin(c.mode, nullptr, nullptr, nullptr, nullptr);
        for (std::size_t i = 0; i < c.depths.size(); ++i) {
            batch.Draw(texture, Vector2(static_cast<float>(i), 0.0f), std::nullopt, Color(255, 255, 255), 0.0f,
                       Vector2(), 1.0f, SpriteEffects::None, c.depths[i]);
        }
        batch.End();
        EXPECT_EQ(DrawnXs(), c.drawnXs) << static_cast<int>(c.mode);
    }
}

TEST_F(SpriteBatchHeadTest, TextureModeGroupsTexturesInDescendingIdentity)
{
    auto other = std::make_shared<VRA::Testing::FakeTextureRenderer>(8, 8);
    const Texture2D second = Texture2D::CreateWithRendererForTests(8, 8, other);
    batch.Begin(SpriteSortMode::Texture, nullptr, nullptr, nullptr, nullptr);
    batch.Draw(texture, 0.0f, 0.0f);
    batch.Draw(second, 1.0f, 0.0f);
    batch.Draw(texture, 2.0f, 0.0f);
    batch.Draw(second, 3.0f, 0.0f);
    batch.End();
    ASSERT_EQ(log->sprites.size(), 4u);
    const auto* high = std::max(texture.GetTextureRendererInternal().get(), second.GetTextureRendererInternal().get(),
                                std::less<>());
    EXPECT_EQ(log->sprites[0].texture, high);
    EXPECT_EQ(log->sprites[1].texture, high);
    EXPECT_NE(log->sprites[2].texture, high);
    EXPECT_NE(log->sprites[3].texture, high);
}

TEST_F(SpriteBatchHeadTest, DrawOverloadsBuildTheSprite)
{
    const Color tint(10, 20, 30, 40);
    struct Case {
        const char* name;
        std::function<void(SpriteBatch&, const Texture2D&)> draw;
        RecordedSprite expected;
    };
    const Rectangle source(2, 3, 8, 4);
    const std::vector<Case> cases = {
        {"x, y", [](SpriteBatch& b, const Texture2D& t) { b.Draw(t, 10.0f, 20.0f); },
         {nullptr, 10, 20, 32, 16, Rectangle(0, 0, 32, 16), Color(255, 255, 255, 255), 0, Vector2(),
          SpriteEffects::None, 0}},
        {"position and source", [&](SpriteBatch& b, const Texture2D& t) { b.Draw(t, Vector2(1, 2), source, tint); },
         {nullptr, 1, 2, 8, 4, source, tint, 0, Vector2(), SpriteEffects::None, 0}},
        {"vector scale",
         [&](SpriteBatch& b, const Texture2D& t) {
             b.Draw(t, Vector2(1, 2), std::nullopt, tint, 0.5f, Vector2(3, 4), Vector2(2, 0.5f),
                    SpriteEffects::FlipVertically, 0.25f);
         },
         {nullptr, 1, 2, 64, 8, Rectangle(0, 0, 32, 16), tint, 0.5f, Vector2(3, 4), SpriteEffects::FlipVertically,
          0.25f}},
        {"destination", [&](SpriteBatch& b, const Texture2D& t) { b.Draw(t, Rectangle(5, 6, 7, 8), tint); },
         {nullptr, 5, 6, 7, 8, Rectangle(0, 0, 32, 16), tint, 0, Vector2(), SpriteEffects::None, 0}},
        {"destination and source, unmasked effects",
         [&](SpriteBatch& b, const Texture2D& t) {
             b.Draw(t, Rectangle(5, 6, 7, 8), source, tint, 1.0f, Vector2(1, 1), static_cast<SpriteEffects>(7), 0.5f);
         },
         {nullptr, 5, 6, 7, 8, source, tint, 1.0f, Vector2(1, 1), static_cast<SpriteEffects>(7), 0.5f}},
    };
    for (const Case& c : cases) {
        log->sprites.clear();
        batch.Begin();
        c.draw(batch, texture);
        batch.End();
        ASSERT_EQ(log->sprites.size(), 1u) << c.name;
        const RecordedSprite& got = log->sprites[0];
        EXPECT_EQ(got.texture, texture.GetTextureRendererInternal().get()) << c.name;
        EXPECT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_EQ(got.y, c.expected.y) << c.name;
        EXPECT_EQ(got.width, c.expected.width) << c.name;
        EXPECT_EQ(got.height, c.expected.height) << c.name;
        EXPECT_EQ(got.source, c.expected.source) << c.name;
        EXPECT_EQ(got.color, c.expected.color) << c.name;
        EXPECT_EQ(got.rotation, c.expected.rotation) << c.name;
        EXPECT_EQ(got.origin, c.expected.origin) << c.name;
        EXPECT_EQ(got.effects, c.expected.effects) << c.name;
        EXPECT_EQ(got.depth, c.expected.depth) << c.name;
    }
}

TEST_F(SpriteBatchHeadTest, ImmediateModeDrawsAtEachCallAndEndFlushesNothing)
{
    batch.Begin(SpriteSortMode::Immediate, nullptr, nullptr, nullptr, nullptr);
    batch.Draw(texture, 1.0f, 0.0f);
    EXPECT_EQ(log->sprites.size(), 1u);
    EXPECT_TRUE(batch.getQueuedSpritesInternal().empty());
    log->calls.clear();
    batch.End();
    const std::vector<std::string> expected = {"Flush", "End", "SetCustomEffect null"};
    EXPECT_EQ(log->calls, expected);
}

TEST_F(SpriteBatchHeadTest, AFailedFlushDiscardsAndLeavesTheBatchBegun)
{
    batch.Begin();
    batch.Draw(texture, 1.0f, 0.0f);
    log->failOnce = "Draw";
    EXPECT_THROW(batch.End(), std::runtime_error);
    EXPECT_EQ(log->calls.back(), "Discard");
    EXPECT_TRUE(batch.IsBegunInternal());
    batch.End();
    EXPECT_FALSE(batch.IsBegunInternal());
    EXPECT_EQ(log->sprites.size(), 1u);
}

TEST_F(SpriteBatchHeadTest, AFailingRendererEndStillEndsTheBatch)
{
    batch.Begin();
    batch.Draw(texture, 1.0f, 0.0f);
    log->failOnce = "End";
    EXPECT_THROW(batch.End(), std::runtime_error);
    EXPECT_FALSE(batch.IsBegunInternal());
    EXPECT_TRUE(batch.getQueuedSpritesInternal().empty());
    EXPECT_EQ(CallsNamed(*log, "Discard").size(), 1u);
    EXPECT_EQ(log->calls.back(), "SetCustomEffect null");
}

TEST(SpriteBatchHeadless, ABatchWithoutRendererOrDeviceAcceptsEverythingAndDrawsNothing)
{
    SpriteBatch batch;
    const Texture2D texture;
    batch.Begin();
    batch.Draw(texture, 1.0f, 2.0f);
    batch.End();
    EXPECT_TRUE(batch.getQueuedSpritesInternal().empty());
    EXPECT_THROW(batch.End(), System::InvalidOperationException);
}

TEST(SpriteRunLength, RunsShareOneTextureAndHoldAtMost2048Sprites)
{
    auto first = std::make_shared<VRA::Testing::FakeTextureRenderer>(4, 4);
    auto second = std::make_shared<VRA::Testing::FakeTextureRenderer>(4, 4);
    const auto cell = std::make_shared<Texture2D*>(nullptr);
    std::vector<SpriteInfo> sprites(2049);
    for (SpriteInfo& sprite : sprites) {
        sprite.textureRenderer = first;
        sprite.textureBinding = VRA::Internal::Graphics::SpriteTextureBinding(nullptr, cell);
    }
    const std::span<const SpriteInfo> all(sprites);
    EXPECT_EQ(SpriteRunLength(all), 2048u);
    EXPECT_EQ(SpriteRunLength(all.subspan(2048)), 1u);
    EXPECT_EQ(SpriteRunLength(all.subspan(2049)), 0u);

    sprites[3].textureRenderer = second;
    EXPECT_EQ(SpriteRunLength(all), 3u);
    sprites[3].textureRenderer = first;
    sprites[5].textureBinding = VRA::Internal::Graphics::SpriteTextureBinding(nullptr, std::make_shared<Texture2D*>());
    EXPECT_EQ(SpriteRunLength(all), 5u);
}

using SpriteBatchDeviceTest = VraTest::SpriteDeviceFixture;

TEST_F(SpriteBatchDeviceTest, ImmediateBatchesMayNotNest)
{
    const char* const nesting = "Nesting more than one SpriteBatch.Begin when using a SpriteBatch with "
                                "SpriteSortMode.Immediate is not allowed.";
    SpriteBatch first(*device);
    SpriteBatch second(*device);
    SpriteBatch immediate(*device);
    first.Begin();
    second.Begin();
    try {
        immediate.Begin(SpriteSortMode::Immediate, nullptr, nullptr, nullptr, nullptr);
        FAIL() << "an Immediate batch began inside another";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), nesting);
    }
    EXPECT_FALSE(immediate.IsBegunInternal());
    first.End();
    second.End();

    immediate.Begin(SpriteSortMode::Immediate, nullptr, nullptr, nullptr, nullptr);
    try {
        first.Begin();
        FAIL() << "a batch began inside an Immediate one";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), nesting);
    }
    immediate.End();
    first.Begin();
    first.End();
    EXPECT_EQ(device->getSpriteBatchNestingInternal().activeSpriteBatchCount, 0);
}

TEST_F(SpriteBatchDeviceTest, TexturesOfAnotherDeviceOrDisposedAreRefused)
{
    SpriteBatch batch(*device);
    auto otherDevice = MakeDevice();
    Texture2D foreign(*otherDevice, 4, 4);
    Texture2D disposed(*device, 4, 4);
    disposed.setNameProperty("logo");
    disposed.Dispose();
    batch.Begin();
    try {
        batch.Draw(foreign, 0.0f, 0.0f);
        FAIL() << "a texture of another device was drawn";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "SpriteBatch.Draw: the texture belongs to a different GraphicsDevice than this "
                               "SpriteBatch. A resource may only be drawn by the device that created it.");
    }
    try {
        batch.Draw(disposed, 0.0f, 0.0f);
        FAIL() << "a disposed texture was drawn";
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_EQ(e.getObjectNameProperty(), "logo");
    }
    batch.End();
}

TEST_F(SpriteBatchDeviceTest, EndAppliesTheBatchStatesAndDrawsThroughTheBatcher)
{
    SpriteBatch batch(*device);
    Texture2D texture(*device, 4, 4);
    batch.Begin(SpriteSortMode::Deferred, BlendState::Opaque);
    batch.Draw(texture, 3.0f, 4.0f);
    EXPECT_TRUE(log->sprites.empty());
    batch.End();
    ASSERT_EQ(log->sprites.size(), 1u);
    EXPECT_EQ(log->sprites[0].texture, texture.GetTextureRendererInternal().get());
    EXPECT_EQ(device->getBlendStateProperty().getColorDestinationBlendProperty(), Blend::Zero);
    EXPECT_EQ(CallsNamed(*log, "SetViewportSize"), std::vector<std::string>{"SetViewportSize 800x480"});
}

TEST_F(SpriteBatchDeviceTest, AColorMatrixEffectNeedsARendererThatAppliesIt)
{
    SpriteBatch batch(*device);
    ColorMatrixEffect effect(*device);
    try {
        batch.Begin(SpriteSortMode::Deferred, nullptr, nullptr, nullptr, nullptr, &effect);
        FAIL() << "the ColorMatrixEffect was accepted";
    } catch (const System::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "SpriteBatch::Begin: this graphics renderer does not apply a ColorMatrixEffect; use "
                               "a ShaderEffect instead.");
    }
    EXPECT_FALSE(batch.IsBegunInternal());
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(SpriteBatchDeviceTest, AfterDeviceTeardownEndOnlyResetsTheBatch)
{
    SpriteBatch batch(*device);
    Texture2D texture(*device, 4, 4);
    batch.Begin();
    batch.Draw(texture, 0.0f, 0.0f);
    batch.ReleaseNativeResourcesForDeviceTeardown();
    EXPECT_TRUE(log->destroyed);
    EXPECT_EQ(batch.getSpriteRendererInternal(), nullptr);
    EXPECT_EQ(batch.getQueuedSpritesInternal().at(0).textureRenderer, nullptr);
    batch.End();
    EXPECT_FALSE(batch.IsBegunInternal());
    EXPECT_TRUE(log->sprites.empty());
}

}  // namespace
