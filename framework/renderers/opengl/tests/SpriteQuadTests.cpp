#include "framework/renderers/opengl/AppendSpriteQuad.h"
#include "framework/renderers/opengl/SpriteFlushViewport.h"
#include "framework/renderers/opengl/VudoZISpriteBatchRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Graphics::SpriteEffects;
using VRA::Internal::Renderers::VudoZI::AppendSpriteQuad;
using VRA::Internal::Renderers::VudoZI::PendingSprites;
using VRA::Internal::Renderers::VudoZI::PlanSpriteViewport;
using VRA::Internal::Renderers::VudoZI::SpriteQuadInput;
using VRA::Internal::Renderers::VudoZI::SpriteViewportInputs;
using VRA::Internal::Renderers::VudoZI::VudoZISpriteBatchRenderer;

// A 4 x 2 texture, the source its right half, drawn 8 x 4 at (10, 20).
SpriteQuadInput RightHalf()
{
    SpriteQuadInput sprite;
    sprite.x = 10;
    sprite.y = 20;
    sprite.width = 8;
    sprite.height = 4;
    sprite.source = Rectangle(2, 0, 2, 2);
    sprite.color = Color(255, 0, 51, 102);
    sprite.textureWidth = 4;
    sprite.textureHeight = 2;
    return sprite;
}

// Corners in order: top-left, top-right, bottom-right, bottom-left.
std::array<std::array<float, 2>, 4> Coordinates(const PendingSprites& pending, std::size_t first = 0)
{
    std::array<std::array<float, 2>, 4> uv{};
    for (std::size_t i = 0; i < 4; ++i) {
        uv[i] = {pending.vertices[first + i].u, pending.vertices[first + i].v};
    }
    return uv;
}

TEST(SpriteQuad, CornersColourAndIndicesOfOneSprite)
{
    PendingSprites pending;
    AppendSpriteQuad(pending, RightHalf());
    ASSERT_EQ(pending.vertices.size(), 4u);
    const float expected[4][2] = {{10, 20}, {18, 20}, {18, 24}, {10, 24}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(pending.vertices[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(pending.vertices[i].y, expected[i][1]) << i;
    }
    EXPECT_FLOAT_EQ(pending.vertices[0].r, 1.0f);
    EXPECT_FLOAT_EQ(pending.vertices[0].b, 0.2f);
    EXPECT_FLOAT_EQ(pending.vertices[0].a, 0.4f);

    // The second sprite's indices continue from its own first corner.
    AppendSpriteQuad(pending, RightHalf());
    const std::vector<std::uint16_t> indices{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    EXPECT_EQ(pending.indices, indices);
}

TEST(SpriteQuad, MirroringAndRowFlipSwapTextureEdges)
{
    struct Case {
        const char* name;
        SpriteEffects effects;
        bool flipRows;
        std::array<std::array<float, 2>, 4> uv;
    };
    const Case cases[] = {
        {"none", SpriteEffects::None, false, {{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}}},
        {"horizontal", SpriteEffects::FlipHorizontally, false, {{{1, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}}}},
        {"vertical", SpriteEffects::FlipVertically, false, {{{0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}}},
        {"both", static_cast<SpriteEffects>(3), false, {{{1, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}}}},
        {"render target rows", SpriteEffects::None, true, {{{0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}}},
        {"vertical on a render target", SpriteEffects::FlipVertically, true, {{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}}},
    };
    for (const Case& c : cases) {
        SpriteQuadInput sprite = RightHalf();
        sprite.effects = c.effects;
        sprite.flipRows = c.flipRows;
        PendingSprites pending;
        AppendSpriteQuad(pending, sprite);
        EXPECT_EQ(Coordinates(pending), c.uv) << c.name;
    }
}

TEST(SpriteQuad, RotationTurnsCornersAboutTheOrigin)
{
    SpriteQuadInput sprite = RightHalf();
    sprite.rotation = std::numbers::pi_v<float> / 2;
    PendingSprites pending;
    AppendSpriteQuad(pending, sprite);
    // The top-right corner of the 8-wide sprite lands 8 below (x, y).
    EXPECT_NEAR(pending.vertices[1].x, 10.0f, 1e-5f);
    EXPECT_NEAR(pending.vertices[1].y, 28.0f, 1e-5f);

    // An origin at the source's centre (in source texels) turns about the sprite's centre.
    sprite.rotation = std::numbers::pi_v<float>;
    sprite.origin = Vector2(1.0f, 1.0f);
    pending.Clear();
    AppendSpriteQuad(pending, sprite);
    EXPECT_NEAR(pending.vertices[0].x, 14.0f, 1e-5f);
    EXPECT_NEAR(pending.vertices[0].y, 22.0f, 1e-5f);
    EXPECT_NEAR(pending.vertices[2].x, 6.0f, 1e-5f);
    EXPECT_NEAR(pending.vertices[2].y, 18.0f, 1e-5f);
}

TEST(SpriteQuad, OneLineSourceOutsideTheTextureSnapsToTheEdgeOnlyWhenClamped)
{
    struct Case {
        const char* name;
        int sourceX;
        bool clamp;
        float expectedU;
    };
    const Case cases[] = {
        {"left of the texture", -3, true, 0.0f},
        {"right of the texture", 9, true, 1.0f},
        {"wrapping keeps the coordinate", 9, false, 2.25f},
        {"inside stays", 2, true, 0.5f},
    };
    for (const Case& c : cases) {
        SpriteQuadInput sprite = RightHalf();
        sprite.source = Rectangle(c.sourceX, 0, 0, 2);
        sprite.clampU = c.clamp;
        PendingSprites pending;
        AppendSpriteQuad(pending, sprite);
        EXPECT_FLOAT_EQ(pending.vertices[0].u, c.expectedU) << c.name;
        EXPECT_FLOAT_EQ(pending.vertices[1].u, c.expectedU) << c.name;
    }
}

TEST(SpriteQuad, ZeroSizedSourceCollapsesInsteadOfProducingNaN)
{
    SpriteQuadInput sprite = RightHalf();
    sprite.source = Rectangle(0, 0, 0, 0);
    PendingSprites pending;
    AppendSpriteQuad(pending, sprite);
    for (const auto& vertex : pending.vertices) {
        EXPECT_FLOAT_EQ(vertex.x, 10.0f);
        EXPECT_FLOAT_EQ(vertex.y, 20.0f);
    }
}

TEST(SpriteChannelExpansion, MissingChannelsReadAsOne)
{
    struct Case {
        int format;
        std::array<float, 4> mask;
        std::array<float, 4> fill;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}, {0, 0, 0, 0}},   // Color
        {7, {1, 1, 0, 0}, {0, 0, 1, 1}},   // NormalizedByte2
        {10, {1, 1, 0, 0}, {0, 0, 1, 1}},  // Rg32
        {12, {1, 1, 1, 1}, {0, 0, 0, 0}},  // Alpha8 keeps its alpha
        {13, {1, 0, 0, 0}, {0, 1, 1, 1}},  // Single
        {14, {1, 1, 0, 0}, {0, 0, 1, 1}},  // Vector2
        {16, {1, 0, 0, 0}, {0, 1, 1, 1}},  // HalfSingle
        {17, {1, 1, 0, 0}, {0, 0, 1, 1}},  // HalfVector2
        {25, {1, 1, 1, 1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<float, 4> mask{};
        std::array<float, 4> fill{};
        VudoZISpriteBatchRenderer::ChannelExpansionFor(c.format, mask.data(), fill.data());
        EXPECT_EQ(mask, c.mask) << c.format;
        EXPECT_EQ(fill, c.fill) << c.format;
    }
}

SpriteViewportInputs BackBuffer200x100()
{
    SpriteViewportInputs in;
    in.surfaceWidth = 200;
    in.surfaceHeight = 100;
    // Letter-boxed: 160 x 80 at (20, 5) of the surface; logical 320 x 160.
    in.defaultRect = {20, 5, 160, 80};
    in.logicalWidth = 320;
    in.logicalHeight = 160;
    in.entryViewport = {20, 15, 160, 80};
    return in;
}

TEST(SpriteFlushViewport, FullViewportOnTheBackBufferUsesThePresentationRectangle)
{
    const auto plan = PlanSpriteViewport(BackBuffer200x100());
    ASSERT_TRUE(plan.setViewport.has_value());
    // GL y counts from the bottom: 100 - 5 - 80.
    EXPECT_EQ(*plan.setViewport, (std::array<int, 4>{20, 15, 160, 80}));
    EXPECT_EQ(plan.logicalWidth, 320);
    EXPECT_EQ(plan.logicalHeight, 160);
}

TEST(SpriteFlushViewport, CustomViewportOnTheBackBufferScalesToLogicalUnits)
{
    SpriteViewportInputs in = BackBuffer200x100();
    in.viewportIsFull = false;
    in.entryViewport = {20, 15, 80, 81};
    const auto plan = PlanSpriteViewport(in);
    EXPECT_FALSE(plan.setViewport.has_value());
    EXPECT_TRUE(plan.customViewport);
    EXPECT_EQ(plan.logicalWidth, 160);
    // 81 × 160 / 80 = 162, exactly; a half rounds away from zero.
    EXPECT_EQ(plan.logicalHeight, 162);
    in.entryViewport = {0, 0, 1, 1};
    in.logicalWidth = 5;
    in.defaultRect = {0, 0, 2, 80};
    EXPECT_EQ(PlanSpriteViewport(in).logicalWidth, 3);
}

TEST(SpriteFlushViewport, RenderTargetSizeWinsOverTheSurface)
{
    SpriteViewportInputs in = BackBuffer200x100();
    in.usableTarget = true;
    in.targetWidth = 32;
    in.targetHeight = 16;
    auto plan = PlanSpriteViewport(in);
    ASSERT_TRUE(plan.setViewport.has_value());
    EXPECT_EQ(*plan.setViewport, (std::array<int, 4>{0, 0, 32, 16}));
    EXPECT_EQ(plan.logicalWidth, 32);

    in.viewportIsFull = false;
    in.entryViewport = {4, 4, 8, 6};
    plan = PlanSpriteViewport(in);
    EXPECT_FALSE(plan.setViewport.has_value());
    EXPECT_EQ(plan.logicalWidth, 8);
    EXPECT_EQ(plan.logicalHeight, 6);
}

TEST(SpriteFlushViewport, NoLogicalSizeFallsBackToTheViewport)
{
    SpriteViewportInputs in = BackBuffer200x100();
    in.logicalWidth = 0;
    in.logicalHeight = 0;
    const auto plan = PlanSpriteViewport(in);
    EXPECT_EQ(plan.logicalWidth, 160);
    EXPECT_EQ(plan.logicalHeight, 80);
}

}  // namespace
