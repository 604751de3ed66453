// Whole-stack pictures: a GraphicsDevice on the OpenGL renderer draws a small
// scene into a render target, and the read-back pixels are compared with a
// committed PNG.
//
// To rewrite a reference after an intended change, run with
// VRA_UPDATE_GOLDEN=1, look at the new PNG under golden/, and commit it:
//   VRA_UPDATE_GOLDEN=1 build/test/framework/renderers/opengl/realgl/vra_renderer_opengl_gl_tests
//       --gtest_filter='DeviceGoldenImage*'

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/SpriteEffects.h"
#include "framework/graphics/SpriteFont.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/renderers/opengl/devicetestsupport/ExpectMatchesGolden.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::BufferUsage;
using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::DirectionalLight;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::IndexBuffer;
using Microsoft::Xna::Framework::Graphics::IndexElementSize;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::RenderTargetUsage;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::SpriteBatch;
using Microsoft::Xna::Framework::Graphics::SpriteEffects;
using Microsoft::Xna::Framework::Graphics::SpriteFont;
using Microsoft::Xna::Framework::Graphics::SpriteSortMode;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::VertexBuffer;
using Microsoft::Xna::Framework::Graphics::VertexPositionNormalTexture;

constexpr int kGoldenSize = 64;

std::filesystem::path GoldenPath(const std::string& name)
{
    return std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".png");
}

// Orange and cream squares of two texels, so that the texture's orientation
// and point sampling both show.
Texture2D CheckerTexture(GraphicsDevice& device)
{
    constexpr int size = 8;
    std::vector<Color> texels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
            texels.push_back(dark ? Color(230, 110, 20) : Color(250, 240, 210));
        }
    }
    // One corner marked, so that a mirrored picture differs.
    texels[0] = Color(20, 20, 200);
    Texture2D texture(device, size, size);
    texture.SetData(texels.data(), static_cast<int>(texels.size()));
    return texture;
}

// Four vertices a face with outward normals; texture coordinates run over
// each face once.
std::vector<VertexPositionNormalTexture> CubeVertices()
{
    const std::array<Vector3, 6> normals{Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0),
        Vector3(0, -1, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)};
    std::vector<VertexPositionNormalTexture> vertices;
    for (const Vector3& normal : normals) {
        // Two edges across the face, with side1 x side2 = normal.
        const Vector3 side1(normal.Y, normal.Z, normal.X);
        const Vector3 side2 = Vector3::Cross(normal, side1);
        vertices.emplace_back((normal - side1 - side2) * 0.5f, normal, Vector2(0, 1));
        vertices.emplace_back((normal - side1 + side2) * 0.5f, normal, Vector2(0, 0));
        vertices.emplace_back((normal + side1 + side2) * 0.5f, normal, Vector2(1, 0));
        vertices.emplace_back((normal + side1 - side2) * 0.5f, normal, Vector2(1, 1));
    }
    return vertices;
}

// Clockwise seen from outside, the front face under the default culling.
std::vector<std::uint16_t> CubeIndices()
{
    std::vector<std::uint16_t> indices;
    for (std::uint16_t face = 0; face < 6; ++face) {
        const auto first = static_cast<std::uint16_t>(face * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    return indices;
}

void DrawLitCube(GraphicsDevice& device, Texture2D& texture)
{
    const auto vertexData = CubeVertices();
    const auto indexData = CubeIndices();
    VertexBuffer vertices(device, VertexPositionNormalTexture::getVertexDeclarationStatic(),
        static_cast<int>(vertexData.size()), BufferUsage::WriteOnly);
    vertices.SetData(vertexData.data(), static_cast<int>(vertexData.size()));
    IndexBuffer indices(device, IndexElementSize::SixteenBits, static_cast<int>(indexData.size()), BufferUsage::WriteOnly);
    indices.SetData(indexData.data(), static_cast<int>(indexData.size()));

    BasicEffect effect(device);
    effect.setWorldProperty(Matrix::CreateRotationY(0.6f) * Matrix::CreateRotationX(0.45f));
    effect.setViewProperty(Matrix::CreateLookAt(Vector3(0, 0, 2.6f), Vector3(0, 0, 0), Vector3(0, 1, 0)));
    effect.setProjectionProperty(
        Matrix::CreatePerspectiveFieldOfView(std::numbers::pi_v<float> / 4.0f, 1.0f, 0.1f, 10.0f));
    effect.setTextureProperty(&texture);
    effect.setTextureEnabledProperty(true);
    effect.setLightingEnabledProperty(true);
    effect.setAmbientLightColorProperty(Vector3(0.2f, 0.2f, 0.25f));
    DirectionalLight& light = *effect.getDirectionalLight0Property();
    light.setEnabledProperty(true);
    light.setDirectionProperty(Vector3::Normalize(Vector3(-0.6f, -0.8f, -1.0f)));
    light.setDiffuseColorProperty(Vector3(1.0f, 0.95f, 0.85f));
    light.setSpecularColorProperty(Vector3(0, 0, 0));

    device.getSamplerStatesProperty()(0, SamplerState::PointClamp);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    device.setBlendStateProperty(BlendState::Opaque);
    device.SetVertexBuffer(&vertices);
    device.SetIndexBuffer(&indices);
    effect.Apply();
    device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, static_cast<int>(vertexData.size()), 0,
        static_cast<int>(indexData.size()) / 3);
    device.SetVertexBuffer(nullptr);
    device.SetIndexBuffer(nullptr);
}

// One opaque sprite over the top-left corner, and a half-transparent red one
// (premultiplied) over the cube's lower right.
void DrawSprites(GraphicsDevice& device, Texture2D& checker)
{
    Texture2D white(device, 1, 1);
    const Color opaqueWhite(255, 255, 255);
    white.SetData(&opaqueWhite, 1);

    SpriteBatch sprites(device);
    sprites.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend, &SamplerState::PointClamp, nullptr, nullptr);
    sprites.Draw(checker, Rectangle(2, 2, 16, 16), Color(255, 255, 255));
    sprites.Draw(white, Rectangle(36, 40, 24, 14), Color(255, 0, 0) * 0.5f);
    sprites.End();
}

std::vector<std::uint8_t> RenderScene(GraphicsDevice& device)
{
    RenderTarget2D target(device, kGoldenSize, kGoldenSize, false, SurfaceFormat::Color, DepthFormat::Depth24, 0,
        RenderTargetUsage::DiscardContents);
    Texture2D checker = CheckerTexture(device);
    device.SetRenderTarget(&target);
    device.Clear(Color(40, 44, 60));
    DrawLitCube(device, checker);
    DrawSprites(device, checker);
    device.SetRenderTarget(nullptr);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kGoldenSize) * kGoldenSize * 4);
    target.GetData(pixels.data(), static_cast<int>(pixels.size()));
    return pixels;
}

// 'H', 'i' and '!' as 5 x 7 bitmaps, side by side in one row of a font sheet.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr std::array<const char*, kGlyphHeight> kGlyphRows = {
    "#...#..#....#.",
    "#...#.......#.",
    "#...#.##....#.",
    "#####..#....#.",
    "#...#..#....#.",
    "#...#..#......",
    "#...#.###...#.",
};
constexpr std::array<char16_t, 3> kGlyphCharacters{u'H', u'i', u'!'};

SpriteFont GlyphFont(GraphicsDevice& device)
{
    constexpr int sheetWidth = 16;
    constexpr int sheetHeight = 8;
    std::vector<Color> texels(sheetWidth * sheetHeight, Color(0, 0, 0, 0));
    for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; kGlyphRows[row][column] != '\0'; ++column) {
            if (kGlyphRows[row][column] == '#') {
                texels[row * sheetWidth + column] = Color(255, 255, 255);
            }
        }
    }
    Texture2D sheet(device, sheetWidth, sheetHeight);
    sheet.SetData(texels.data(), static_cast<int>(texels.size()));
    std::vector<Rectangle> bounds;
    std::vector<Rectangle> cropping;
    std::vector<char16_t> characters;
    std::vector<Vector3> kerning;
    for (int k = 0; k < static_cast<int>(kGlyphCharacters.size()); ++k) {
        bounds.emplace_back(k * kGlyphWidth, 0, kGlyphWidth, kGlyphHeight);
        cropping.emplace_back(0, 0, kGlyphWidth, kGlyphHeight);
        characters.push_back(kGlyphCharacters[static_cast<std::size_t>(k)]);
        kerning.emplace_back(0, kGlyphWidth, 1);
    }
    return SpriteFont(std::move(sheet), bounds, cropping, characters, 9, 0.0f, kerning, std::nullopt);
}

void DrawTwoLines(SpriteBatch& batch, const SpriteFont& font, float top)
{
    batch.DrawString(font, "Hi!", Vector2(2, top), Color(255, 255, 255));
    batch.DrawString(font, "iH", Vector2(20, top + 2), Color(255, 96, 0), 0.0f, Vector2(0, 0), 2.0f,
        SpriteEffects::None, 0.0f);
}

// The same text twice: through the renderer's sprite batcher in the upper
// half, through a BasicEffect with texture and vertex colour in the lower.
std::vector<std::uint8_t> RenderText(GraphicsDevice& device)
{
    RenderTarget2D target(device, kGoldenSize, kGoldenSize, false, SurfaceFormat::Color, DepthFormat::None, 0,
        RenderTargetUsage::DiscardContents);
    const SpriteFont font = GlyphFont(device);
    BasicEffect effect(device);
    effect.setTextureEnabledProperty(true);
    effect.setVertexColorEnabledProperty(true);
    effect.setProjectionProperty(Matrix::CreateOrthographicOffCenter(0, kGoldenSize, kGoldenSize, 0, 0, 1));

    device.SetRenderTarget(&target);
    device.Clear(Color(0, 0, 64));
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend, &SamplerState::PointClamp, nullptr, nullptr);
    DrawTwoLines(batch, font, 2);
    batch.End();
    batch.Begin(SpriteSortMode::Deferred, BlendState::AlphaBlend, &SamplerState::PointClamp, nullptr, nullptr, &effect);
    DrawTwoLines(batch, font, 34);
    batch.End();
    device.SetRenderTarget(nullptr);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kGoldenSize) * kGoldenSize * 4);
    target.GetData(pixels.data(), static_cast<int>(pixels.size()));
    return pixels;
}

struct GoldenProfileCase {
    VraTest::HeadlessGlDevice::GlProfile profile;
    const char* name;
    // Largest difference allowed in a channel.
    int tolerance;
    // One profile draws the reference; the others are held to it.
    bool writesReference;
};

void PrintTo(const GoldenProfileCase& profileCase, std::ostream* out)
{
    *out << profileCase.name;
}

void ExpectMatchesGolden(const std::string& name, const GoldenProfileCase& profileCase,
    const std::vector<std::uint8_t>& pixels)
{
    VraTest::ExpectMatchesGolden(GoldenPath(name), name + "." + profileCase.name, kGoldenSize, kGoldenSize, pixels,
        profileCase.tolerance, profileCase.writesReference);
}

class DeviceGoldenImageRealGlTest : public ::testing::TestWithParam<GoldenProfileCase> {};

TEST_P(DeviceGoldenImageRealGlTest, LitTexturedCubeAndSpritesMatchTheReference)
{
    VraTest::HeadlessGlDevice headless(kGoldenSize, kGoldenSize, GetParam().profile);
    ExpectMatchesGolden("LitTexturedCubeAndSprites", GetParam(), RenderScene(headless.Device()));
}

TEST_P(DeviceGoldenImageRealGlTest, SpriteFontTextThroughBothSpriteRoutesMatchesTheReference)
{
    VraTest::HeadlessGlDevice headless(kGoldenSize, kGoldenSize, GetParam().profile);
    ExpectMatchesGolden("SpriteFontText", GetParam(), RenderText(headless.Device()));
}

// llvmpipe draws the same bits on every run, so desktop GL must match exactly.
// The ES dialects compute the stock programs' colours at their own precision,
// which moves some channels by one step.
INSTANTIATE_TEST_SUITE_P(Profiles, DeviceGoldenImageRealGlTest,
    ::testing::Values(GoldenProfileCase{VraTest::HeadlessGlDevice::GlProfile::OpenGL33Core, "OpenGL33Core", 0, true},
        GoldenProfileCase{VraTest::HeadlessGlDevice::GlProfile::OpenGLES30, "OpenGLES30", 1, false},
        GoldenProfileCase{VraTest::HeadlessGlDevice::GlProfile::WebGL2, "WebGL2", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
