#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"

#include "framework/graphics/BlendWriteState.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/RenderTargetBindingDescriptor.h"
#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"
#include "framework/renderers/opengl/VudoZISpriteBatchRenderer.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/graphics/VertexPositionColor.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::SpriteEffects;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VRA::Internal::Graphics::ImageData;
using VRA::Internal::Renderers::BlendWriteState;
using VRA::Internal::Renderers::IRenderTargetRenderer;
using VRA::Internal::Renderers::ITextureRenderer;
using VRA::Internal::Renderers::RenderTargetBindingDescriptor;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIIndexBufferRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderTargetRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZISpriteBatchRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

using SpriteRgba = std::array<int, 4>;
constexpr int kSpriteTarget = 16;
constexpr int kSpritePointFilter = 1;
constexpr SpriteRgba kSpriteRed{255, 0, 0, 255};
constexpr SpriteRgba kSpriteGreen{0, 255, 0, 255};
constexpr SpriteRgba kSpriteBlue{0, 0, 255, 255};
constexpr SpriteRgba kSpriteWhite{255, 255, 255, 255};
constexpr SpriteRgba kSpriteBlack{0, 0, 0, 255};

// Red, green on the top row; blue, white below.
ImageData SpriteFourColourTexture()
{
    ImageData image;
    image.width = 2;
    image.height = 2;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return image;
}

ImageData SpriteOneColour(const SpriteRgba& colour)
{
    ImageData image;
    image.width = 1;
    image.height = 1;
    for (int channel : colour) {
        image.pixels.push_back(static_cast<std::uint8_t>(channel));
    }
    return image;
}

class SpriteBatchRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    ~SpriteBatchRealGlTest() override
    {
        sprites.reset();
        textures.clear();
        target.reset();
    }

    void Start()
    {
        StartRenderer(GetParam());
        renderer->ApplyRasterizerState(0, 0, false, 0.0f, 0.0f);
        auto made = renderer->CreateRenderTarget2DEXT(kSpriteTarget, kSpriteTarget, 0, false, false, 0, 0);
        target.reset(static_cast<VudoZIRenderTargetRenderer*>(made.release()));
        renderer->SetRenderTarget2D(target.get());
        renderer->SetViewport(0, 0, kSpriteTarget, kSpriteTarget, 0.0f, 1.0f);
        renderer->Clear(0, 0, 0, 1);
        auto batch = renderer->CreateSpriteBatch();
        sprites.reset(static_cast<VudoZISpriteBatchRenderer*>(batch.release()));
        sprites->SetSamplerFilter(kSpritePointFilter);
    }

    const ITextureRenderer& Texture(const ImageData& image)
    {
        textures.push_back(renderer->CreateTexture(image));
        return *textures.back();
    }

    std::vector<std::uint8_t> Read(const VudoZIRenderTargetRenderer& from) const
    {
        std::vector<std::uint8_t> pixels(kSpriteTarget * kSpriteTarget * 4);
        EXPECT_TRUE(from.GetData(0, 0, 0, kSpriteTarget, kSpriteTarget, pixels.data(), static_cast<int>(pixels.size())));
        return pixels;
    }

    // Rows from the top.
    static SpriteRgba At(const std::vector<std::uint8_t>& pixels, int x, int y)
    {
        const auto i = static_cast<std::size_t>((y * kSpriteTarget + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // The four quadrants of the target: top-left, top-right, bottom-left, bottom-right.
    static std::array<SpriteRgba, 4> Quadrants(const std::vector<std::uint8_t>& pixels)
    {
        return {At(pixels, 3, 3), At(pixels, 12, 3), At(pixels, 3, 12), At(pixels, 12, 12)};
    }

    std::unique_ptr<VudoZIRenderTargetRenderer> target;
    std::unique_ptr<VudoZISpriteBatchRenderer> sprites;
    std::vector<std::unique_ptr<ITextureRenderer>> textures;
};

TEST_P(SpriteBatchRealGlTest, SpritesLandWhereAndHowTheyWereAsked)
{
    struct Case {
        const char* name;
        Rectangle source;
        Color tint;
        float rotation;
        Vector2 origin;
        Rectangle destination;
        SpriteEffects effects;
        std::array<SpriteRgba, 4> quadrants;
    };
    const Rectangle whole(0, 0, 2, 2);
    const Rectangle full(0, 0, kSpriteTarget, kSpriteTarget);
    const Case cases[] = {
        {"plain", whole, Color::White, 0, {}, full, SpriteEffects::None, {kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite}},
        {"tint multiplies", whole, Color(255, 0, 255, 255), 0, {}, full, SpriteEffects::None,
            {kSpriteRed, kSpriteBlack, kSpriteBlue, {255, 0, 255, 255}}},
        {"source rectangle", Rectangle(1, 1, 1, 1), Color::White, 0, {}, full, SpriteEffects::None,
            {kSpriteWhite, kSpriteWhite, kSpriteWhite, kSpriteWhite}},
        {"horizontal mirror", whole, Color::White, 0, {}, full, SpriteEffects::FlipHorizontally,
            {kSpriteGreen, kSpriteRed, kSpriteWhite, kSpriteBlue}},
        {"vertical mirror", whole, Color::White, 0, {}, full, SpriteEffects::FlipVertically,
            {kSpriteBlue, kSpriteWhite, kSpriteRed, kSpriteGreen}},
        {"half turn about the centre", whole, Color::White, std::numbers::pi_v<float>, Vector2(1, 1),
            Rectangle(8, 8, kSpriteTarget, kSpriteTarget), SpriteEffects::None, {kSpriteWhite, kSpriteBlue, kSpriteGreen, kSpriteRed}},
        {"quarter turn", whole, Color::White, std::numbers::pi_v<float> / 2, {}, Rectangle(16, 0, 16, 16),
            SpriteEffects::None, {kSpriteBlue, kSpriteRed, kSpriteWhite, kSpriteGreen}},
    };
    Start();
    const ITextureRenderer& texture = Texture(SpriteFourColourTexture());
    for (const Case& c : cases) {
        renderer->Clear(0, 0, 0, 1);
        sprites->Begin();
        sprites->Draw(texture, c.destination, c.source, c.tint, c.rotation, c.origin, c.effects, 0.0f);
        sprites->End();
        EXPECT_EQ(Quadrants(Read(*target)), c.quadrants) << c.name;
    }
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(SpriteBatchRealGlTest, RenderTargetSourceIsDrawnUpright)
{
    Start();
    const ITextureRenderer& texture = Texture(SpriteFourColourTexture());
    auto madeSource = renderer->CreateRenderTarget2DEXT(kSpriteTarget, kSpriteTarget, 0, false, false, 0, 0);
    auto* source = static_cast<VudoZIRenderTargetRenderer*>(madeSource.get());
    renderer->SetRenderTarget2D(source);
    sprites->Begin();
    sprites->Draw(texture, Rectangle(0, 0, kSpriteTarget, kSpriteTarget), Rectangle(0, 0, 2, 2), Color::White);
    sprites->End();
    renderer->SetRenderTarget2D(target.get());
    renderer->Clear(0, 0, 0, 1);
    sprites->Begin();
    sprites->Draw(*source, 0.0f, 0.0f);
    EXPECT_TRUE(sprites->CurrentTextureIsBottomUp());
    sprites->End();
    EXPECT_EQ(Quadrants(Read(*target)), (std::array<SpriteRgba, 4>{kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite}));
    renderer->SetRenderTarget2D(nullptr);
}

TEST_P(SpriteBatchRealGlTest, OneChannelFloatTextureReadsAsRedOneOneOne)
{
    Start();
    ImageData single;
    single.width = 1;
    single.height = 1;
    single.format = 13;
    const float red = 0.5f;
    single.pixels.resize(4);
    std::memcpy(single.pixels.data(), &red, 4);
    const ITextureRenderer& texture = Texture(single);
    sprites->Begin();
    sprites->Draw(texture, Rectangle(0, 0, kSpriteTarget, kSpriteTarget), Rectangle(0, 0, 1, 1), Color(255, 255, 0, 255));
    sprites->End();
    const SpriteRgba pixel = At(Read(*target), 5, 5);
    EXPECT_NEAR(pixel[0], 128, 1);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(pixel[3], 255);
}

TEST_P(SpriteBatchRealGlTest, PremultipliedBlendMixesWithWhatIsThere)
{
    Start();
    renderer->Clear(1, 0, 0, 1);
    // One, InverseSourceAlpha, Add: the stock AlphaBlend.
    renderer->ApplyBlendState(0, 0, 5, 5, 0, 0, BlendWriteState{15, 15, 15, 15, -1});
    const ITextureRenderer& texture = Texture(SpriteOneColour({0, 0, 128, 128}));
    sprites->Begin();
    sprites->Draw(texture, Rectangle(0, 0, 8, kSpriteTarget), Rectangle(0, 0, 1, 1), Color::White);
    sprites->End();
    renderer->ApplyBlendState(0, 0, 1, 1, 0, 0, BlendWriteState{15, 15, 15, 15, -1});
    const auto pixels = Read(*target);
    const SpriteRgba mixed = At(pixels, 3, 3);
    EXPECT_NEAR(mixed[0], 127, 1);
    EXPECT_EQ(mixed[1], 0);
    EXPECT_NEAR(mixed[2], 128, 1);
    EXPECT_EQ(At(pixels, 12, 3), kSpriteRed);
}

TEST_P(SpriteBatchRealGlTest, RunsKeepTheirOrderAndBatchBoundaries)
{
    Start();
    const ITextureRenderer& red = Texture(SpriteOneColour(kSpriteRed));
    const ITextureRenderer& green = Texture(SpriteOneColour(kSpriteGreen));
    const Rectangle one(0, 0, 1, 1);
    const Rectangle all(0, 0, kSpriteTarget, kSpriteTarget);

    // Later sprites cover earlier ones, across texture switches.
    sprites->Begin();
    sprites->Draw(red, all, one, Color::White);
    sprites->Draw(green, all, one, Color::White);
    sprites->Draw(red, Rectangle(0, 0, 8, 8), one, Color::White);
    sprites->End();
    EXPECT_EQ(sprites->DrawCallCountEXT(), 3u);
    const auto pixels = Read(*target);
    EXPECT_EQ(At(pixels, 3, 3), kSpriteRed);
    EXPECT_EQ(At(pixels, 12, 12), kSpriteGreen);

    // One texture: 2048 sprites per draw.
    const std::uint64_t before = sprites->DrawCallCountEXT();
    sprites->Begin();
    for (std::size_t i = 0; i <= VudoZISpriteBatchRenderer::kMaxSpritesPerDraw; ++i) {
        sprites->Draw(green, Rectangle(0, 0, 1, 1), one, Color::White);
    }
    EXPECT_EQ(sprites->DrawCallCountEXT(), before + 1);
    EXPECT_EQ(sprites->Pending().vertices.size(), 4u);
    sprites->End();

    // Immediate mode draws each sprite on its own; a discarded batch draws nothing.
    sprites->SetImmediateMode(true);
    sprites->Begin();
    sprites->Draw(red, one, one, Color::White);
    sprites->Draw(red, one, one, Color::White);
    sprites->End();
    EXPECT_EQ(sprites->DrawCallCountEXT(), before + 4);
    sprites->SetImmediateMode(false);
    renderer->Clear(0, 0, 0, 1);
    sprites->Begin();
    sprites->Draw(red, all, one, Color::White);
    sprites->DiscardPendingSpritesEXT();
    sprites->End();
    EXPECT_EQ(At(Read(*target), 8, 8), kSpriteBlack);
}

TEST_P(SpriteBatchRealGlTest, TransformAndLayerDepthReachTheVertexStage)
{
    Start();
    const ITextureRenderer& red = Texture(SpriteOneColour(kSpriteRed));
    sprites->SetTransformMatrix(Matrix::CreateTranslation(8.0f, 0.0f, 0.0f));
    sprites->Begin();
    // Depth 1 is the far plane's edge; the clip test keeps it.
    sprites->Draw(red, Rectangle(0, 0, 8, kSpriteTarget), Rectangle(0, 0, 1, 1), Color::White, 0.0f, Vector2(0, 0),
        SpriteEffects::None, 1.0f);
    sprites->End();
    const auto pixels = Read(*target);
    EXPECT_EQ(At(pixels, 3, 3), kSpriteBlack);
    EXPECT_EQ(At(pixels, 12, 3), kSpriteRed);
}

TEST_P(SpriteBatchRealGlTest, MisuseIsRefused)
{
    Start();
    const ITextureRenderer& red = Texture(SpriteOneColour(kSpriteRed));
    EXPECT_THROW(sprites->Draw(red, 0.0f, 0.0f), std::runtime_error);
    EXPECT_TRUE(sprites->Pending().Empty());
}

TEST_P(SpriteBatchRealGlTest, ContextLossDropsPendingSpritesAndTheTransform)
{
    Start();
    const ITextureRenderer& red = Texture(SpriteOneColour(kSpriteRed));
    sprites->SetTransformMatrix(Matrix::CreateTranslation(100.0f, 0.0f, 0.0f));
    sprites->Begin();
    sprites->Draw(red, 0.0f, 0.0f);
    renderer->DebugSimulateContextLoss();
    renderer->DebugRestoreContext();
    EXPECT_TRUE(sprites->Pending().Empty());
    renderer->SetRenderTarget2D(target.get());
    renderer->SetViewport(0, 0, kSpriteTarget, kSpriteTarget, 0.0f, 1.0f);
    renderer->Clear(0, 0, 0, 1);
    // Without a shared CPU copy the texture comes back empty; a fresh one shows what the batch draws.
    const ITextureRenderer& restored = Texture(SpriteOneColour(kSpriteRed));
    sprites->Draw(restored, Rectangle(0, 0, kSpriteTarget, kSpriteTarget), Rectangle(0, 0, 1, 1), Color::White);
    sprites->End();
    EXPECT_EQ(At(Read(*target), 8, 8), kSpriteRed);
}

// Coloured draws: vertex colours through the colored program.
struct SpriteColoredVertex {
    float x, y, z;
    std::array<std::uint8_t, 4> rgba;
};

class ColoredPrimitivesRealGlTest : public SpriteBatchRealGlTest {
protected:
    std::unique_ptr<VudoZIVertexBufferRenderer> Vertices(const std::vector<SpriteColoredVertex>& data)
    {
        auto created = renderer->CreateVertexBuffer(static_cast<int>(data.size()));
        std::unique_ptr<VudoZIVertexBufferRenderer> vertices(static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        vertices->SetVertexDeclaration(VertexPositionColor::getVertexDeclarationStatic());
        vertices->SetData(data.data(), static_cast<int>(data.size()), sizeof(SpriteColoredVertex));
        return vertices;
    }

    const Matrix identity = Matrix::getIdentityProperty();
};

TEST_P(ColoredPrimitivesRealGlTest, ArraysAndBothIndexSizesFillTheTarget)
{
    Start();
    const std::array<std::uint8_t, 4> green{0, 255, 0, 255};
    // A full-target quad as two triangles; y up in clip space.
    const auto vertices = Vertices({{-1, -1, 0, green}, {1, -1, 0, green}, {1, 1, 0, green}, {-1, 1, 0, green}});
    renderer->DrawColoredPrimitives(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1);
    auto pixels = Read(*target);
    EXPECT_EQ(At(pixels, 14, 14), kSpriteGreen);  // lower right, inside the first triangle
    EXPECT_EQ(At(pixels, 1, 1), kSpriteBlack);

    const std::vector<std::uint16_t> short16{0, 1, 2, 2, 3, 0};
    const std::vector<std::uint32_t> long32{0, 1, 2, 2, 3, 0};
    auto made16 = renderer->CreateIndexBuffer16(6);
    made16->SetData16(short16.data(), 6);
    auto made32 = renderer->CreateIndexBuffer32(6);
    made32->SetData32(long32.data(), 6);
    for (const auto* indices : {made16.get(), made32.get()}) {
        renderer->Clear(0, 0, 0, 1);
        renderer->DrawIndexedColoredPrimitives(
            *vertices, *indices, identity, identity, identity, PrimitiveType::TriangleList, 2);
        pixels = Read(*target);
        EXPECT_EQ(At(pixels, 1, 1), kSpriteGreen);
        EXPECT_EQ(At(pixels, 14, 14), kSpriteGreen);
    }
    // The world matrix moves the geometry: half a target to the right.
    renderer->Clear(0, 0, 0, 1);
    renderer->DrawIndexedColoredPrimitives(*vertices, *made16, Matrix::CreateTranslation(1.0f, 0.0f, 0.0f), identity,
        identity, PrimitiveType::TriangleList, 2);
    pixels = Read(*target);
    EXPECT_EQ(At(pixels, 3, 8), kSpriteBlack);
    EXPECT_EQ(At(pixels, 12, 8), kSpriteGreen);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(ColoredPrimitivesRealGlTest, UnknownPrimitiveTypeIsRefused)
{
    Start();
    const auto vertices = Vertices({{0, 0, 0, {0, 0, 0, 255}}});
    try {
        renderer->DrawColoredPrimitives(*vertices, identity, identity, identity, static_cast<PrimitiveType>(5), 1);
        FAIL() << "no exception";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("Unrecognized primitive type!"), std::string::npos);
    }
}

TEST_P(ColoredPrimitivesRealGlTest, OnlyTheFirstOfSeveralTargetsIsWritten)
{
    Start();
    std::vector<std::unique_ptr<IRenderTargetRenderer>> targets;
    RenderTargetBindingDescriptor bindings[3]{};
    for (int i = 0; i < 3; ++i) {
        targets.push_back(renderer->CreateRenderTarget2DEXT(kSpriteTarget, kSpriteTarget, 0, false, false, 0, 0));
        bindings[i].renderTarget = targets.back().get();
        bindings[i].width = kSpriteTarget;
        bindings[i].height = kSpriteTarget;
    }
    renderer->SetRenderTargets(bindings, 3);
    renderer->Clear(0, 0, 0, 1);
    const std::array<std::uint8_t, 4> blue{0, 0, 255, 255};
    const auto vertices = Vertices({{-1, -1, 0, blue}, {3, -1, 0, blue}, {-1, 3, 0, blue}});
    renderer->DrawColoredPrimitives(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1);
    renderer->SetRenderTarget2D(nullptr);
    const auto& first = static_cast<const VudoZIRenderTargetRenderer&>(*targets[0]);
    const auto& second = static_cast<const VudoZIRenderTargetRenderer&>(*targets[1]);
    EXPECT_EQ(At(Read(first), 8, 8), kSpriteBlue);
    EXPECT_EQ(At(Read(second), 8, 8), kSpriteBlack);
}

const auto kSpriteProfileName = [](const ::testing::TestParamInfo<GlProfile>& info) {
    return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
};

INSTANTIATE_TEST_SUITE_P(Profiles, SpriteBatchRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30), kSpriteProfileName);
INSTANTIATE_TEST_SUITE_P(Profiles, ColoredPrimitivesRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30), kSpriteProfileName);

}  // namespace
