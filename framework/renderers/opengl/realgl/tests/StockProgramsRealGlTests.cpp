#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/VertexDeclaration.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/PunctualShadowScene.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"
#include "framework/renderers/opengl/realgl/tests/ShadingReference.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::ITextureRenderer;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::StockProgram;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

constexpr int kProgramTargetSize = 16;
using ProgramRgba = std::array<int, 4>;
constexpr ProgramRgba kProgramClear{0, 0, 0, 255};

// Vertex bytes written field by field, as a declaration lays them out.
class VertexBytes {
public:
    VertexBytes& F(std::initializer_list<float> values)
    {
        for (const float v : values) {
            std::uint8_t raw[sizeof v];
            std::memcpy(raw, &v, sizeof v);
            bytes.insert(bytes.end(), raw, raw + sizeof v);
        }
        return *this;
    }
    VertexBytes& B(std::initializer_list<std::uint8_t> values)
    {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

constexpr VertexElement kPositionAt0{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0};

class StockProgramsRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    StockProgramsRealGlTest() : RendererOnHeadlessGl(kProgramTargetSize)
    {
        StartDrawingRenderer(GetParam());
    }

    std::unique_ptr<VudoZIVertexBufferRenderer> Vertices(
        const std::vector<VertexBytes>& vertices, int stride, std::vector<VertexElement> elements)
    {
        std::vector<std::uint8_t> data;
        for (const auto& v : vertices) {
            EXPECT_EQ(v.bytes.size(), static_cast<std::size_t>(stride));
            data.insert(data.end(), v.bytes.begin(), v.bytes.end());
        }
        const int count = static_cast<int>(vertices.size());
        auto created = renderer->CreateVertexBuffer(count);
        auto buffer
            = std::unique_ptr<VudoZIVertexBufferRenderer>(static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        buffer->SetVertexDeclaration(VertexDeclaration(stride, std::move(elements)));
        buffer->SetData(data.data(), count, static_cast<std::size_t>(stride));
        return buffer;
    }

    // One texture of Color texels, rows from the top, sampled without filtering.
    std::unique_ptr<ITextureRenderer> Texture(int width, int height, const std::vector<std::uint8_t>& rgba, int unit)
    {
        VRA::Internal::Graphics::ImageData image;
        image.width = width;
        image.height = height;
        image.pixels = rgba;
        renderer->ApplySamplerState(unit, 1, 1, 1, 0);
        return renderer->CreateTexture(image);
    }

    void Draw(const VudoZIVertexBufferRenderer& vertices, int triangles, const GpuDrawParams& params)
    {
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0);
        renderer->DrawPrimitivesEx(
            vertices, identity, identity, identity, PrimitiveType::TriangleList, triangles, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
        pixels.assign(kProgramTargetSize * kProgramTargetSize * 4, 0);
        renderer->ReadBackbuffer(0, 0, kProgramTargetSize, kProgramTargetSize, pixels.data());
    }

    // Rows from the top.
    [[nodiscard]] ProgramRgba PixelAt(int x, int y) const
    {
        const auto i = static_cast<std::size_t>((y * kProgramTargetSize + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    static void ExpectNear(const ProgramRgba& actual, const ProgramRgba& expected, int channels = 4)
    {
        for (int i = 0; i < channels; ++i) {
            EXPECT_NEAR(actual[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 2)
                << "channel " << i;
        }
    }

    [[nodiscard]] ProgramRgba LowerLeft() const { return PixelAt(2, kProgramTargetSize - 3); }
    [[nodiscard]] ProgramRgba UpperRight() const { return PixelAt(kProgramTargetSize - 3, 2); }

    const Matrix identity = Matrix::getIdentityProperty();
    std::vector<std::uint8_t> pixels;
};

// The lower-left half of the target, facing +z.
std::array<std::array<float, 3>, 3> LowerLeftCorners()
{
    return {{{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}}};
}

// The whole target as two triangles.
std::vector<std::array<float, 3>> FullTargetCorners()
{
    return {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
}

TEST_P(StockProgramsRealGlTest, EveryClassicProgramBuildsWithItsInputsAtTheirLocations)
{
    struct Input {
        const char* name;
        int location;
    };
    struct Case {
        StockProgram program;
        std::vector<Input> inputs;
        std::vector<const char*> samplers;
    };
    const std::vector<Case> cases = {
        {StockProgram::Colored, {{"aPos", 0}, {"aColor", 1}}, {}},
        {StockProgram::Textured, {{"aPos", 0}, {"aUV", 1}}, {"uTexture"}},
        {StockProgram::ColoredTextured, {{"aPos", 0}, {"aColor", 1}, {"aUV", 2}}, {"uTexture"}},
        {StockProgram::Lit, {{"aPos", 0}, {"aNormal", 1}, {"aUV", 2}, {"aColor", 3}},
            {"uTexture", "uShadowMap", "uPunctualCube", "uPunctualMap"}},
        {StockProgram::LitVertexLit, {{"aPos", 0}, {"aNormal", 1}, {"aUV", 2}, {"aColor", 3}}, {"uTexture"}},
        {StockProgram::DualTextured, {{"aPos", 0}, {"aUV", 1}, {"aUV1", 2}}, {"uTexture", "uTexture2"}},
        {StockProgram::DualTexturedColored,
            {{"aPos", 0}, {"aColor", 1}, {"aUV", 2}, {"aUV1", 3}}, {"uTexture", "uTexture2"}},
        {StockProgram::EnvMapped, {{"aPos", 0}, {"aNormal", 1}, {"aUV", 2}}, {"uTexture", "uEnvMap"}},
        {StockProgram::Skinned,
            {{"aPos", 0}, {"aNormal", 1}, {"aUV", 2}, {"aBoneWeights", 3}, {"aBoneIndices", 4}, {"aColor", 5}},
            {"uTexture", "uShadowMap", "uPunctualCube", "uPunctualMap"}},
        {StockProgram::SkinnedVertexLit,
            {{"aPos", 0}, {"aNormal", 1}, {"aUV", 2}, {"aBoneWeights", 3}, {"aBoneIndices", 4}, {"aColor", 5}},
            {"uTexture"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(VRA::Internal::Renderers::VudoZI::StockProgramBuildName(c.program)));
        ASSERT_NO_THROW(renderer->EnsureStockProgram(c.program));
        const auto& built = renderer->StockProgramEXT(c.program);
        ASSERT_TRUE(built.ready);
        for (const Input& input : c.inputs) {
            EXPECT_EQ(built.program.attrib_location(input.name), input.location) << input.name;
        }
        for (const char* sampler : c.samplers) {
            EXPECT_GE(built.program.uniform_location(sampler), 0) << sampler;
        }
        EXPECT_GE(built.Location(VRA::Internal::Renderers::VudoZI::kSlotWvp), 0);
        EXPECT_GE(built.Location(VRA::Internal::Renderers::VudoZI::kSlotFogVector), 0);
        EXPECT_GE(built.Location(VRA::Internal::Renderers::VudoZI::kSlotAlphaTest), 0);
        EXPECT_GE(built.Location(VRA::Internal::Renderers::VudoZI::kSlotVraInstanced), 0);
    }
    EXPECT_EQ(metagl::glGetError(), 0u);
}

// Position and one texture-coordinate set: 20 bytes.
std::vector<VertexBytes> TexturedLowerLeft()
{
    std::vector<VertexBytes> vertices;
    for (const auto& p : LowerLeftCorners()) {
        vertices.push_back(VertexBytes().F({p[0], p[1], p[2], 0.5f, 0.5f}));
    }
    return vertices;
}

TEST_P(StockProgramsRealGlTest, TextureTimesDiffuseColour)
{
    const std::vector<VertexElement> elements
        = {kPositionAt0, {12, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0}};
    auto vertices = Vertices(TexturedLowerLeft(), 20, elements);
    auto texture = Texture(1, 1, {200, 100, 40, 255}, 0);
    struct Case {
        const char* name;
        bool withTexture;
        std::array<float, 4> diffuse;
        ProgramRgba expected;
    };
    const Case cases[] = {
        {"texture alone", true, {1, 1, 1, 1}, {200, 100, 40, 255}},
        {"diffuse scales each channel", true, {0.5f, 1, 0.25f, 1}, {100, 100, 10, 255}},
        {"a textured draw without its texture samples black", false, {1, 1, 1, 1}, kProgramClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.textureEnabled = true;
        params.vertexColorEnabled = false;
        params.texture0 = c.withTexture ? texture.get() : nullptr;
        std::copy(c.diffuse.begin(), c.diffuse.end(), params.diffuseColor);
        Draw(*vertices, 1, params);
        ExpectNear(LowerLeft(), c.expected);
        EXPECT_EQ(UpperRight(), kProgramClear);
    }
}

// Position, normal +z and one texture-coordinate set: 32 bytes.
TEST_P(StockProgramsRealGlTest, OneDirectionalLightPerVertexAndPerPixel)
{
    std::vector<VertexBytes> data;
    for (const auto& p : LowerLeftCorners()) {
        data.push_back(VertexBytes().F({p[0], p[1], p[2], 0, 0, 1, 0.5f, 0.5f}));
    }
    auto vertices = Vertices(data, 32,
        {kPositionAt0, {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0},
            {24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0}});
    struct Case {
        const char* name;
        bool perPixel;
        std::array<float, 3> direction;
        ProgramRgba expected;
    };
    // Ambient 0.25 plus half of a light that meets the surface head-on, on a diffuse of (1, 0.5, 1).
    const Case cases[] = {
        {"per vertex, facing", false, {0, 0, -1}, {191, 96, 191, 255}},
        {"per pixel, facing", true, {0, 0, -1}, {191, 96, 191, 255}},
        {"per vertex, from behind: ambient only", false, {0, 0, 1}, {64, 32, 64, 255}},
        {"per pixel, from behind: ambient only", true, {0, 0, 1}, {64, 32, 64, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.lightingEnabled = true;
        params.preferPerPixelLighting = c.perPixel;
        params.vertexColorEnabled = false;
        const float diffuse[4] = {1, 0.5f, 1, 1};
        std::copy(diffuse, diffuse + 4, params.diffuseColor);
        std::fill(params.ambientColor, params.ambientColor + 3, 0.25f);
        std::copy(c.direction.begin(), c.direction.end(), params.light0Direction);
        std::fill(params.light0Diffuse, params.light0Diffuse + 3, 0.5f);
        params.eyePosition[2] = 5.0f;
        Draw(*vertices, 1, params);
        ExpectNear(LowerLeft(), c.expected);
        const StockProgram used = c.perPixel ? StockProgram::Lit : StockProgram::LitVertexLit;
        EXPECT_TRUE(renderer->StockProgramEXT(used).ready);
    }
}

// Position and packed colour: 16 bytes.
std::vector<VertexBytes> ColouredLowerLeft(std::initializer_list<std::uint8_t> rgba)
{
    std::vector<VertexBytes> vertices;
    for (const auto& p : LowerLeftCorners()) {
        vertices.push_back(VertexBytes().F({p[0], p[1], p[2]}).B(rgba));
    }
    return vertices;
}

const std::vector<VertexElement> kColouredElements
    = {kPositionAt0, {12, VertexElementFormat::Color, VertexElementUsage::Color, 0}};

TEST_P(StockProgramsRealGlTest, FogBlendsTowardsItsColourScaledByAlpha)
{
    auto vertices = Vertices(ColouredLowerLeft({255, 0, 0, 255}), 16, kColouredElements);
    struct Case {
        const char* name;
        float fogAmount;
        float alpha;
        ProgramRgba expected;
    };
    const Case cases[] = {
        {"no fog", 0.0f, 1.0f, {255, 0, 0, 255}},
        {"half fog", 0.5f, 1.0f, {128, 128, 0, 255}},
        {"full fog", 1.0f, 1.0f, {0, 255, 0, 255}},
        {"beyond full fog is full fog", 3.0f, 1.0f, {0, 255, 0, 255}},
        {"half fog on a half-transparent fragment", 0.5f, 0.5f, {128, 64, 0, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.diffuseColor[3] = c.alpha;
        params.fogColor[1] = 1.0f;
        // Constant over the triangle: the w component meets P's w of 1.
        params.fogVector[3] = c.fogAmount;
        Draw(*vertices, 1, params);
        // Alpha is left to the blend state.
        ExpectNear(LowerLeft(), c.expected, 3);
    }
}

TEST_P(StockProgramsRealGlTest, AlphaTestDiscardsWhatFailsItsComparison)
{
    auto vertices = Vertices(ColouredLowerLeft({255, 255, 255, 128}), 16, kColouredElements);
    struct Case {
        const char* name;
        std::array<float, 4> alphaTest;
        bool drawn;
    };
    // Vertex alpha is 128/255; z is the result when the comparison holds, w when not.
    const Case cases[] = {
        {"no test", {0, 0, 0, 0}, true},
        {"greater than 0.75 fails", {0.75f, 0, -1, 1}, false},
        {"greater than 0.25 passes", {0.25f, 0, -1, 1}, true},
        {"equal within tolerance passes", {0.5f, 0.01f, 1, -1}, true},
        {"equal outside tolerance fails", {0.25f, 0.01f, 1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        std::copy(c.alphaTest.begin(), c.alphaTest.end(), params.alphaTest);
        params.alphaTestEnabled = true;
        Draw(*vertices, 1, params);
        if (c.drawn) {
            ExpectNear(LowerLeft(), {255, 255, 255, 128}, 3);
        } else {
            EXPECT_EQ(LowerLeft(), kProgramClear);
        }
    }
}

// Position, normal, UV, bone indices (Byte4) and weights: 52 bytes.
TEST_P(StockProgramsRealGlTest, BonesMoveSkinnedVerticesByTheirWeights)
{
    struct Case {
        const char* name;
        int weightsPerVertex;
        std::array<std::uint8_t, 4> indices;
        std::array<float, 4> weights;
        bool lowerLeft;
        bool upperRight;
    };
    // Bone 0 leaves the vertex where it is, bone 1 moves it one unit right and up.
    const Case cases[] = {
        {"one weight on the resting bone", 1, {0, 0, 0, 0}, {1, 0, 0, 0}, true, false},
        {"one weight on the moving bone", 1, {1, 0, 0, 0}, {1, 0, 0, 0}, false, true},
        {"second weight counts from two", 2, {0, 1, 0, 0}, {0, 1, 0, 0}, false, true},
        {"third weight counts with four", 4, {0, 0, 1, 0}, {0, 0, 1, 0}, false, true},
        {"three weights blend like two", 3, {0, 0, 1, 0}, {0, 0, 1, 0}, false, false},
    };
    const std::vector<VertexElement> elements = {kPositionAt0,
        {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0},
        {24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0},
        {32, VertexElementFormat::Byte4, VertexElementUsage::BlendIndices, 0},
        {36, VertexElementFormat::Vector4, VertexElementUsage::BlendWeight, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VertexBytes> data;
        for (const auto& p : LowerLeftCorners()) {
            // Half size, so that the moved triangle lies wholly in the upper right.
            data.push_back(VertexBytes()
                               .F({p[0] * 0.5f - 0.5f, p[1] * 0.5f - 0.5f, 0, 0, 0, 1, 0.5f, 0.5f})
                               .B({c.indices[0], c.indices[1], c.indices[2], c.indices[3]})
                               .F({c.weights[0], c.weights[1], c.weights[2], c.weights[3]}));
        }
        auto vertices = Vertices(data, 52, elements);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.skinningEnabled = true;
        params.vertexColorEnabled = false;
        params.weightsPerVertex = c.weightsPerVertex;
        params.boneCount = 2;
        const Matrix moved = Matrix::CreateTranslation(1.0f, 1.0f, 0.0f);
        identity.ToColumnMajor(params.bones[0]);
        moved.ToColumnMajor(params.bones[1]);
        // No ambient term in the skinned program: emissive is its only constant light.
        params.emissiveColor[1] = 1.0f;
        params.eyePosition[2] = 5.0f;
        Draw(*vertices, 1, params);
        const ProgramRgba green{0, 255, 0, 255};
        EXPECT_EQ(PixelAt(1, 14) == green, c.lowerLeft);
        EXPECT_EQ(PixelAt(9, 6) == green, c.upperRight);
    }
}

// Two cascades side by side in one 8×8 map: the left half holds an occluder
// at depth 0, the right half nothing. View depth runs with world x, so the
// left of the target picks cascade 0 and falls in shadow.
TEST_P(StockProgramsRealGlTest, CascadeIsChosenByViewDepth)
{
    std::vector<VertexBytes> data;
    for (const auto& p : FullTargetCorners()) {
        data.push_back(VertexBytes().F({p[0], p[1], p[2], 0, 0, 1, 0.5f, 0.5f}));
    }
    auto vertices = Vertices(data, 32,
        {kPositionAt0, {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0},
            {24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0}});
    std::vector<std::uint8_t> depths;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t depth = x < 4 ? 0 : 255;
            depths.insert(depths.end(), {depth, 0, 0, 255});
        }
    }
    auto shadowMap = Texture(8, 8, depths, 7);
    struct Case {
        const char* name;
        bool debug;
        ProgramRgba right;
    };
    const Case cases[] = {
        {"shadow only", false, {255, 255, 255, 255}},
        {"debug tint of the second cascade", true, {153, 255, 153, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.lightingEnabled = true;
        params.vertexColorEnabled = false;
        params.light0Direction[1] = 0.0f;
        params.light0Direction[2] = -1.0f;
        params.eyePosition[2] = 5.0f;
        params.shadowsEnabled = true;
        params.shadowMap = shadowMap.get();
        params.shadowPcfRadius = 0;
        params.cascadeCount = 2;
        params.cascadeDebug = c.debug;
        for (int i = 0; i < 2; ++i) {
            // Every point lands in the middle of its cascade's half, at depth 0.5.
            float* m = params.cascadeMatrices[i];
            std::fill(m, m + 16, 0.0f);
            m[12] = 0.25f + 0.5f * static_cast<float>(i);
            m[13] = 0.5f;
            m[14] = 0.5f;
            m[15] = 1.0f;
        }
        const float viewZ[4] = {-1, 0, 0, 0};
        std::copy(viewZ, viewZ + 4, params.cascadeViewZ);
        const float splits[4] = {0, 2, 2, 2};
        std::copy(splits, splits + 4, params.cascadeSplits);
        Draw(*vertices, 2, params);
        EXPECT_TRUE(renderer->StockProgramEXT(StockProgram::Lit).ready);
        EXPECT_EQ(PixelAt(2, 8), kProgramClear);
        ExpectNear(PixelAt(kProgramTargetSize - 3, 8), c.right);
    }
}

namespace Reference = VraTest::ShadingReference;

// The two per-pixel programs that take the punctual light, each with a quad
// over the whole target facing +z: lit (position, normal, UV: 32 bytes) and
// skinned on an identity bone (52 bytes).
struct PunctualProgram {
    const char* name;
    bool skinned;
};
constexpr PunctualProgram kPunctualPrograms[] = {{"lit", false}, {"skinned", true}};

class PunctualLightRealGlTest : public StockProgramsRealGlTest {
protected:
    std::unique_ptr<VudoZIVertexBufferRenderer> Quad(bool skinned)
    {
        std::vector<VertexBytes> data;
        for (const auto& p : FullTargetCorners()) {
            VertexBytes vertex;
            vertex.F({p[0], p[1], p[2], 0, 0, 1, 0.5f, 0.5f});
            if (skinned) {
                vertex.B({0, 0, 0, 0}).F({1, 0, 0, 0});
            }
            data.push_back(vertex);
        }
        std::vector<VertexElement> elements = {kPositionAt0,
            {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0},
            {24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0}};
        if (skinned) {
            elements.push_back({32, VertexElementFormat::Byte4, VertexElementUsage::BlendIndices, 0});
            elements.push_back({36, VertexElementFormat::Vector4, VertexElementUsage::BlendWeight, 0});
        }
        return Vertices(data, skinned ? 52 : 32, elements);
    }

    // Only the punctual light: no ambient, emissive or directional light, white material.
    static GpuDrawParams OnlyPunctual(bool skinned, const Reference::PunctualLight& light)
    {
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.lightingEnabled = true;
        params.preferPerPixelLighting = true;
        params.vertexColorEnabled = false;
        std::fill(params.light0Diffuse, params.light0Diffuse + 3, 0.0f);
        params.eyePosition[2] = 5.0f;
        if (skinned) {
            params.skinningEnabled = true;
            params.weightsPerVertex = 1;
            params.boneCount = 1;
            Matrix::getIdentityProperty().ToColumnMajor(params.bones[0]);
        }
        VraTest::PunctualShadowScene::WriteLight(params, light);
        return params;
    }

    [[nodiscard]] Reference::Vec3 WorldAt(int x, int row) const
    {
        return Reference::WorldAtPixel(x, row, kProgramTargetSize, renderer->XnaPixelCenterScaleForDraw());
    }

    void ExpectEveryPixel(const Reference::PixelReference& reference)
    {
        // One step of 8-bit quantisation plus float rounding in the driver.
        const std::string mismatches = Reference::DescribeMismatches(pixels, kProgramTargetSize, reference, 2);
        EXPECT_TRUE(mismatches.empty()) << mismatches;
    }
};

TEST_P(PunctualLightRealGlTest, PointAndSpotLightFollowDistanceRangeAndCone)
{
    struct Case {
        const char* name;
        Reference::PunctualLight light;
    };
    const double cos20 = std::cos(20.0 * 3.14159265358979 / 180.0);
    const double cos40 = std::cos(40.0 * 3.14159265358979 / 180.0);
    const Case cases[] = {
        {"point light close above the middle", {1, {0, 0, 0.5}, {0, 0, -1}, {1, 0.8, 0.6}, 10, 1, 1}},
        // Range 1.2 from (0.3, -0.2, 0.25): the window fades it out before the far corners.
        {"point light cut off by its range", {1, {0.3, -0.2, 0.25}, {0, 0, -1}, {2, 2, 2}, 1.2, 1, 1}},
        {"point light behind the surface", {1, {0, 0, -0.5}, {0, 0, 1}, {1, 1, 1}, 10, 1, 1}},
        {"spot light straight down", {2, {0, 0, 1}, {0, 0, -1}, {2, 1.5, 1}, 10, cos20, cos40}},
        // The direction is normalised before it is compared with the cone.
        {"tilted spot light, unnormalised direction", {2, {-0.2, 0.1, 0.8}, {1, -0.5, -2}, {2, 2, 2}, 10, cos20,
                                                          cos40}},
        // Equal cosines still divide by 1e-4: a hard edge, no division by zero.
        {"spot light with equal cone cosines", {2, {0, 0, 1}, {0, 0, -1}, {1.5, 1.5, 1.5}, 10, std::cos(0.6),
                                                   std::cos(0.6)}},
    };
    for (const PunctualProgram& program : kPunctualPrograms) {
        auto quad = Quad(program.skinned);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program.name) + ": " + c.name);
            Draw(*quad, 2, OnlyPunctual(program.skinned, c.light));
            ExpectEveryPixel([&](int x, int row) -> std::optional<Reference::Vec3> {
                const auto arrival = Reference::ArrivingLight(c.light, WorldAt(x, row), {0, 0, 1});
                if (arrival.nearEdge) {
                    return std::nullopt;
                }
                return arrival.colour;
            });
        }
    }
}

// The maps of the punctual-shadow scene; a directional light in full shadow
// shows that the directional shadow leaves the punctual light alone.
TEST_P(PunctualLightRealGlTest, PunctualShadowHidesWhatItsMapCovers)
{
    namespace Scene = VraTest::PunctualShadowScene;
    auto spotMap = Scene::MakeMap(*renderer, Scene::SpotMap(), Scene::kSpotMapUnit);
    auto cube = Scene::MakeDistanceCube(*renderer);
    auto directionalShadow = Scene::MakeMap(*renderer, Reference::RedMap{1, 1, {0}}, 7);
    struct Case {
        const char* name;
        Reference::PunctualLight light;
        bool directionalInShadow;
    };
    const Case cases[] = {
        {"point light, cube of distances", {1, {0.1, 0.05, 0.5}, {0, 0, -1}, {1.5, 1.5, 1.5}, 1.2, 1, 1}, false},
        {"spot light, nine taps of its map", {2, {0, 0, 1}, {0, 0, -1}, {2, 2, 2}, 3, 0.5, 0.3}, false},
        {"directional light in shadow, point light lit", {1, {0.1, 0.05, 0.5}, {0, 0, -1}, {1.5, 1.5, 1.5}, 1.2, 1, 1},
            true},
    };
    for (const PunctualProgram& program : kPunctualPrograms) {
        auto quad = Quad(program.skinned);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program.name) + ": " + c.name);
            GpuDrawParams params = OnlyPunctual(program.skinned, c.light);
            Scene::WriteShadowedLight(params, c.light, *cube, *spotMap);
            if (c.directionalInShadow) {
                // Head-on, it would add 0.5 everywhere.
                params.light0Direction[1] = 0.0f;
                params.light0Direction[2] = -1.0f;
                std::fill(params.light0Diffuse, params.light0Diffuse + 3, 0.5f);
                params.shadowsEnabled = true;
                params.shadowMap = directionalShadow.get();
                params.shadowPcfRadius = 0;
            }
            Draw(*quad, 2, params);
            ExpectEveryPixel([&](int x, int row) -> std::optional<Reference::Vec3> {
                const Reference::Vec3 world = WorldAt(x, row);
                const auto arrival = Reference::ArrivingLight(c.light, world, {0, 0, 1});
                const std::optional<double> shadow = Scene::ExpectedShadow(c.light, arrival, world);
                if (!shadow) {
                    return std::nullopt;
                }
                return Reference::Scaled(arrival.colour, *shadow);
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, PunctualLightRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

INSTANTIATE_TEST_SUITE_P(Profiles, StockProgramsRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

}  // namespace
