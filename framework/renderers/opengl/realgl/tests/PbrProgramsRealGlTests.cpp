#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/ITextureCubeRenderer.h"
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
#include <initializer_list>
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
using VRA::Internal::Renderers::ITextureCubeRenderer;
using VRA::Internal::Renderers::ITextureRenderer;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::StockProgram;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

constexpr int kPbrTargetSize = 16;
using PbrRgba = std::array<int, 4>;
using PbrVec3 = std::array<double, 3>;
constexpr PbrRgba kPbrClear{0, 0, 0, 255};
// The pixel the tests read: column 2, row 13 from the top, inside the lower-left triangle.
constexpr int kPbrProbeX = 2;
constexpr int kPbrProbeY = kPbrTargetSize - 3;
// Far enough that the view direction is +z within 1e-6 over the whole triangle.
constexpr float kPbrEyeZ = 1000.0f;

// Position, normal +z, tangent +x with bitangent sign 1, one texture-coordinate set: 48 bytes.
const std::vector<VertexElement> kPbrElements = {
    {0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
    {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0},
    {24, VertexElementFormat::Vector4, VertexElementUsage::Tangent, 0},
    {40, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0},
};

std::vector<float> PbrLowerLeftTriangle()
{
    std::vector<float> floats;
    for (const auto& p : {std::array<float, 2>{-1, -1}, {1, -1}, {-1, 1}}) {
        floats.insert(floats.end(), {p[0], p[1], 0, 0, 0, 1, 1, 0, 0, 1, 0.5f, 0.5f});
    }
    return floats;
}

double PbrToSrgb(double c)
{
    return c < 0.0031308 ? 12.92 * c : 1.055 * std::pow(std::max(c, 0.0), 1.0 / 2.4) - 0.055;
}

double PbrDot(const PbrVec3& a, const PbrVec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

PbrVec3 PbrNormalize(const PbrVec3& v)
{
    const double length = std::sqrt(PbrDot(v, v));
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The shading normal over the neutral normal map: texel (128, 128, 255) in the frame T = x, B = y, N = z.
PbrVec3 PbrNeutralShadingNormal()
{
    const double tilt = 128.0 / 255.0 * 2.0 - 1.0;
    return PbrNormalize({tilt, tilt, 1.0});
}

// One directional light on a dielectric (metallic 0) with the default reflectance of 0.04, written
// from the shading formulas independently of the shader text.
PbrVec3 PbrDirectLight(const PbrVec3& N, const PbrVec3& V, const PbrVec3& L, const PbrVec3& albedo,
    double roughness, const PbrVec3& light)
{
    constexpr double pi = 3.14159265;
    const PbrVec3 H = PbrNormalize({V[0] + L[0], V[1] + L[1], V[2] + L[2]});
    const double nl = std::max(PbrDot(N, L), 0.0);
    const double nv = std::max(PbrDot(N, V), 1e-4);
    const double nh = std::max(PbrDot(N, H), 0.0);
    const double vh = std::max(PbrDot(V, H), 0.0);
    const double a2 = std::pow(roughness, 4.0);
    const double q = nh * nh * (a2 - 1.0) + 1.0;
    const double d = a2 / (pi * q * q + 1e-7);
    const double k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    const double g = nv / (nv * (1.0 - k) + k) * (nl / (nl * (1.0 - k) + k));
    const double f = 0.04 + (1.0 - 0.04) * std::pow(std::clamp(1.0 - vh, 0.0, 1.0), 5.0);
    const double specular = d * g * f / std::max(4.0 * nv * nl, 1e-4);
    PbrVec3 result{};
    for (std::size_t i = 0; i < 3; ++i) {
        result[i] = ((1.0 - f) * albedo[i] / pi + specular) * light[i] * nl;
    }
    return result;
}

PbrRgba PbrBytes(const PbrVec3& rgb, bool encode, double alpha = 1.0)
{
    PbrRgba out{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double c = encode ? PbrToSrgb(rgb[i]) : rgb[i];
        out[i] = static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
    }
    out[3] = static_cast<int>(std::lround(alpha * 255.0));
    return out;
}

class PbrProgramsRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    PbrProgramsRealGlTest() : RendererOnHeadlessGl(kPbrTargetSize)
    {
        StartDrawingRenderer(GetParam());
        vertices = MakeVertices();
    }

    ~PbrProgramsRealGlTest() override
    {
        vertices.reset();
    }

    std::unique_ptr<VudoZIVertexBufferRenderer> MakeVertices()
    {
        const std::vector<float> floats = PbrLowerLeftTriangle();
        auto created = renderer->CreateVertexBuffer(3);
        auto buffer
            = std::unique_ptr<VudoZIVertexBufferRenderer>(static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        buffer->SetVertexDeclaration(VertexDeclaration(48, kPbrElements));
        buffer->SetData(floats.data(), 3, 48);
        return buffer;
    }

    // A lit, unshadowed PBR material: white maps, linear colours unless a case asks for sRGB.
    static GpuDrawParams Material()
    {
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.pbrEnabled = true;
        params.lightingEnabled = true;
        params.vertexColorEnabled = false;
        params.pbrMetallicFactor = 0.0f;
        params.pbrRoughnessFactor = 1.0f;
        params.pbrBaseColorIsSrgb = false;
        params.pbrEncodeOutputToSrgb = false;
        params.eyePosition[2] = kPbrEyeZ;
        std::fill(params.light0Diffuse, params.light0Diffuse + 3, 0.0f);
        return params;
    }

    PbrRgba DrawAndProbe(const GpuDrawParams& params)
    {
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0);
        renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
        std::vector<std::uint8_t> pixels(kPbrTargetSize * kPbrTargetSize * 4);
        renderer->ReadBackbuffer(0, 0, kPbrTargetSize, kPbrTargetSize, pixels.data());
        const auto i = static_cast<std::size_t>((kPbrProbeY * kPbrTargetSize + kPbrProbeX) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    std::unique_ptr<ITextureRenderer> Texture1x1(std::array<std::uint8_t, 4> rgba)
    {
        VRA::Internal::Graphics::ImageData image;
        image.width = 1;
        image.height = 1;
        image.pixels.assign(rgba.begin(), rgba.end());
        return renderer->CreateTexture(image);
    }

    std::unique_ptr<ITextureCubeRenderer> Cube1x1(std::array<std::uint8_t, 4> rgba)
    {
        auto cube = renderer->CreateTextureCube(1, false, 0);
        for (int face = 0; face < 6; ++face) {
            EXPECT_TRUE(cube->SetData(face, 0, 0, 0, 1, 1, rgba.data(), 4));
        }
        return cube;
    }

    // 8-bit output: one step of quantisation plus float rounding in the driver.
    static void ExpectPbrNear(const PbrRgba& actual, const PbrRgba& expected, int channels = 3)
    {
        for (int i = 0; i < channels; ++i) {
            EXPECT_NEAR(actual[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 2)
                << "channel " << i;
        }
    }

    const Matrix identity = Matrix::getIdentityProperty();
    std::unique_ptr<VudoZIVertexBufferRenderer> vertices;
};

TEST_P(PbrProgramsRealGlTest, EveryVariantBuildsWithItsInputsAtTheirLocations)
{
    struct Input {
        const char* name;
        int location;
    };
    struct Case {
        StockProgram program;
        int stride;
        bool skinned;
        bool dualUv;
        std::vector<Input> inputs;
    };
    const std::vector<Input> common = {{"aPos", 0}, {"aNormal", 1}, {"aTangent", 2}, {"aUV", 3}};
    const std::vector<Case> cases = {
        {StockProgram::Pbr, 48, false, false, {}},
        {StockProgram::PbrDualUv, 60, false, true, {{"aUV1", 4}, {"aColor", 5}}},
        {StockProgram::PbrSkinned, 68, true, false, {{"aBoneWeights", 4}, {"aBoneIndices", 5}}},
        {StockProgram::PbrSkinnedDualUv, 80, true, true,
            {{"aBoneWeights", 4}, {"aBoneIndices", 5}, {"aUV1", 6}, {"aColor", 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(VRA::Internal::Renderers::VudoZI::StockProgramBuildName(c.program)));
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.pbrEnabled = true;
        params.skinningEnabled = c.skinned;
        params.vertexColorEnabled = false;
        ASSERT_NO_THROW((void)renderer->SelectProgram(static_cast<std::uint64_t>(c.stride), params));
        const auto& built = renderer->StockProgramEXT(c.program);
        ASSERT_TRUE(built.ready);
        std::vector<Input> inputs = common;
        inputs.insert(inputs.end(), c.inputs.begin(), c.inputs.end());
        for (const Input& input : inputs) {
            EXPECT_EQ(built.program.attrib_location(input.name), input.location) << input.name;
        }
        // The one-set programs ignore a second set and vertex colours entirely.
        if (!c.dualUv) {
            EXPECT_EQ(built.program.attrib_location("aColor"), -1);
            EXPECT_EQ(built.program.attrib_location("aUV1"), -1);
        }
        using namespace VRA::Internal::Renderers::VudoZI;
        for (const int slot : std::initializer_list<int>{kSlotWvp, kSlotWorld, kSlotNormalMatrix, kSlotTexture,
                 kSlotNormalMap, kSlotMetallicRoughnessMap, kSlotEmissiveMap, kSlotOcclusionMap, kSlotSpecularMap,
                 kSlotSpecularColorMap, kSlotSrgb, kSlotIblIrradiance, kSlotIblSpecular, kSlotIblBrdfLut,
                 kSlotShadowMap, kSlotPunctualCube, kSlotPunctualMap, kSlotAlphaTest, kSlotFogVector, kSlotFogColor,
                 kSlotVraInstanced, kSlotTextureTransformRows0 + 9, kSlotSpecularTextureTransformRows0 + 3}) {
            EXPECT_GE(built.Location(slot), 0) << StockUniformName(static_cast<std::size_t>(slot));
        }
        EXPECT_EQ(built.Location(kSlotTextureCoordinateSets) >= 0, c.dualUv);
        EXPECT_EQ(built.Location(kSlotVertexColorEnabled) >= 0, c.dualUv);
        EXPECT_EQ(built.Location(kSlotBones) >= 0, c.skinned);
    }
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PbrProgramsRealGlTest, OneDirectionalLightMatchesTheReflectanceModel)
{
    struct Case {
        const char* name;
        PbrVec3 towardsLight;
        PbrVec3 albedo;
        double roughnessFactor;
        bool encode;
    };
    const Case cases[] = {
        {"head-on, rough, linear output", {0, 0, 1}, {0.8, 0.4, 0.2}, 1.0, false},
        {"grazing, rough, linear output", {0, 0.8, 0.6}, {0.8, 0.4, 0.2}, 1.0, false},
        {"sRGB output", {0, 0.6, 0.8}, {0.3, 0.6, 0.9}, 1.0, true},
        // A mirror-smooth factor is held at 0.045, so the off-peak highlight stays finite.
        {"roughness clamped", {0.6, 0, 0.8}, {0.5, 0.5, 0.5}, 0.0, false},
    };
    const PbrVec3 light{1.0, 0.9, 0.7};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = Material();
        params.pbrRoughnessFactor = static_cast<float>(c.roughnessFactor);
        params.pbrEncodeOutputToSrgb = c.encode;
        for (std::size_t i = 0; i < 3; ++i) {
            params.diffuseColor[i] = static_cast<float>(c.albedo[i]);
            params.light0Direction[i] = static_cast<float>(-c.towardsLight[i]);
            params.light0Diffuse[i] = static_cast<float>(light[i]);
        }
        const PbrVec3 expected = PbrDirectLight(PbrNeutralShadingNormal(), {0, 0, 1}, PbrNormalize(c.towardsLight),
            c.albedo, std::max(c.roughnessFactor, 0.045), light);
        ExpectPbrNear(DrawAndProbe(params), PbrBytes(expected, c.encode));
    }
}

TEST_P(PbrProgramsRealGlTest, FogUsesItsFullColourAndIsEncodedWithTheOutput)
{
    struct Case {
        const char* name;
        float fogAmount;
        float alpha;
        std::array<float, 3> fogColor;
        bool encode;
        PbrRgba expected;
    };
    // The surface is pure emissive red.
    const Case cases[] = {
        {"no fog", 0.0f, 1.0f, {0, 1, 0}, false, {255, 0, 0, 255}},
        {"half fog", 0.5f, 1.0f, {0, 1, 0}, false, {128, 128, 0, 255}},
        {"a half-transparent fragment gets the full fog colour", 0.5f, 0.5f, {0, 1, 0}, false, {128, 128, 0, 128}},
        // Linear (0.5, 0.5, 0) encodes to 0.7354.
        {"half fog blends in linear space, then encodes", 0.5f, 1.0f, {0, 1, 0}, true, {188, 188, 0, 255}},
        // Decoded to 0.214, encoded back: an sRGB fog colour comes out as given.
        {"full fog keeps an sRGB fog colour", 1.0f, 1.0f, {0.5f, 0.5f, 0.5f}, true, {128, 128, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = Material();
        params.emissiveColor[0] = 1.0f;
        params.diffuseColor[3] = c.alpha;
        params.pbrEncodeOutputToSrgb = c.encode;
        std::copy(c.fogColor.begin(), c.fogColor.end(), params.fogColor);
        params.fogVector[3] = c.fogAmount;
        ExpectPbrNear(DrawAndProbe(params), c.expected, 4);
    }
}

TEST_P(PbrProgramsRealGlTest, AlphaTestDiscardsWhatFailsItsComparison)
{
    struct Case {
        const char* name;
        std::array<float, 4> alphaTest;
        bool drawn;
    };
    // Alpha is 0.5; z is the result when the comparison holds, w when not.
    const Case cases[] = {
        {"less than 0.75 discards", {0.75f, 0, -1, 1}, false},
        {"less than 0.25 keeps", {0.25f, 0, -1, 1}, true},
        {"equal within tolerance keeps", {0.5f, 0.01f, 1, -1}, true},
        {"equal outside tolerance discards", {0.25f, 0.01f, 1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = Material();
        params.emissiveColor[2] = 1.0f;
        params.diffuseColor[3] = 0.5f;
        params.alphaTestEnabled = true;
        std::copy(c.alphaTest.begin(), c.alphaTest.end(), params.alphaTest);
        const PbrRgba seen = DrawAndProbe(params);
        if (c.drawn) {
            ExpectPbrNear(seen, {0, 0, 255, 128}, 4);
        } else {
            EXPECT_EQ(seen, kPbrClear);
        }
    }
}

TEST_P(PbrProgramsRealGlTest, ImageBasedLightFromOneTexelEnvironment)
{
    auto irradiance = Cube1x1({102, 153, 204, 255});
    auto specular = Cube1x1({255, 128, 64, 255});
    auto lookup = Texture1x1({128, 64, 0, 255});
    struct Case {
        const char* name;
        bool withLookup;
        float intensity;
    };
    const Case cases[] = {
        {"irradiance and prefiltered light", true, 1.0f},
        {"intensity scales both", true, 0.5f},
        {"without its lookup table the light is off", false, 1.0f},
    };
    const PbrVec3 albedo{0.8, 0.7, 0.6};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = Material();
        for (std::size_t i = 0; i < 3; ++i) {
            params.diffuseColor[i] = static_cast<float>(albedo[i]);
            params.ambientColor[i] = 0.1f;
        }
        params.iblEnabled = true;
        params.iblIrradiance = irradiance.get();
        params.iblSpecular = specular.get();
        params.iblBrdfLut = c.withLookup ? lookup.get() : nullptr;
        params.iblMipCount = 1;
        params.iblIntensity = c.intensity;
        // Rough dielectric: kS is F0 = 0.04 at any view angle, kD is 0.96.
        const PbrVec3 irradianceTexel{102 / 255.0, 153 / 255.0, 204 / 255.0};
        const PbrVec3 prefiltered{1.0, 128 / 255.0, 64 / 255.0};
        const double a = 128 / 255.0;
        const double b = 64 / 255.0;
        PbrVec3 expected{};
        for (std::size_t i = 0; i < 3; ++i) {
            const double image = irradianceTexel[i] * albedo[i] * 0.96 + prefiltered[i] * (0.04 * a + b);
            expected[i] = 0.1 * albedo[i] + (c.withLookup ? image * c.intensity : 0.0);
        }
        ExpectPbrNear(DrawAndProbe(params), PbrBytes(expected, false));
    }
}

namespace PbrReference = VraTest::ShadingReference;

// The whole target covered by the PBR vertex of 48 bytes, so that shadows can
// be followed across it pixel by pixel. The material is a rough dielectric
// lit head-on by one strong directional light.
class PbrShadowRealGlTest : public PbrProgramsRealGlTest {
protected:
    PbrShadowRealGlTest()
    {
        std::vector<float> floats;
        for (const auto& p : {std::array<float, 2>{-1, -1}, {1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 1}}) {
            floats.insert(floats.end(), {p[0], p[1], 0, 0, 0, 1, 1, 0, 0, 1, 0.5f, 0.5f});
        }
        auto created = renderer->CreateVertexBuffer(6);
        fullTarget
            = std::unique_ptr<VudoZIVertexBufferRenderer>(static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        fullTarget->SetVertexDeclaration(VertexDeclaration(48, kPbrElements));
        fullTarget->SetData(floats.data(), 6, 48);
    }

    ~PbrShadowRealGlTest() override
    {
        fullTarget.reset();
    }

    static GpuDrawParams LitHeadOn()
    {
        GpuDrawParams params = Material();
        for (std::size_t i = 0; i < 3; ++i) {
            params.diffuseColor[i] = static_cast<float>(kShadowAlbedo[i]);
            params.light0Direction[i] = i == 2 ? -1.0f : 0.0f;
            params.light0Diffuse[i] = static_cast<float>(kShadowLight[i]);
        }
        return params;
    }

    static GpuDrawParams LitHeadOnInShadow(ITextureRenderer& shadowMap, int radius)
    {
        GpuDrawParams params = LitHeadOn();
        params.shadowsEnabled = true;
        params.shadowMap = &shadowMap;
        params.shadowPcfRadius = radius;
        return params;
    }

    std::unique_ptr<ITextureRenderer> Map(const PbrReference::RedMap& map, int unit)
    {
        return VraTest::PunctualShadowScene::MakeMap(*renderer, map, unit);
    }

    void Draw(const GpuDrawParams& params)
    {
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0);
        renderer->DrawPrimitivesEx(*fullTarget, identity, identity, identity, PrimitiveType::TriangleList, 2, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
        pixels.assign(kPbrTargetSize * kPbrTargetSize * 4, 0);
        renderer->ReadBackbuffer(0, 0, kPbrTargetSize, kPbrTargetSize, pixels.data());
    }

    [[nodiscard]] PbrVec3 WorldAt(int x, int row) const
    {
        return PbrReference::WorldAtPixel(x, row, kPbrTargetSize, renderer->XnaPixelCenterScaleForDraw());
    }

    // The directional light at a pixel before its shadow.
    [[nodiscard]] PbrVec3 DirectAt(const PbrVec3& world) const
    {
        const PbrVec3 view = PbrNormalize({-world[0], -world[1], kPbrEyeZ - world[2]});
        return PbrDirectLight(PbrNeutralShadingNormal(), view, {0, 0, 1}, kShadowAlbedo, 1.0, kShadowLight);
    }

    void ExpectEveryPixel(const PbrReference::PixelReference& reference)
    {
        const std::string mismatches = PbrReference::DescribeMismatches(pixels, kPbrTargetSize, reference, 2);
        EXPECT_TRUE(mismatches.empty()) << mismatches;
    }

    static constexpr PbrVec3 kShadowAlbedo{0.8, 0.7, 0.6};
    static constexpr PbrVec3 kShadowLight{3.0, 3.0, 3.0};
    std::unique_ptr<VudoZIVertexBufferRenderer> fullTarget;
    std::vector<std::uint8_t> pixels;
};

// An occluder at depth 0 over the left half of an 8 x 8 map. The light's
// projection stretches x by 1.5 and moves it by 0.1, so that the left of the
// target falls outside the map (lit) and no tap lands on a texel edge.
TEST_P(PbrShadowRealGlTest, ShadowMapIsFilteredOverItsRadius)
{
    const PbrReference::RedMap map = VraTest::PunctualShadowScene::LeftHalfOccluded(8, 8);
    auto shadowMap = Map(map, 7);
    struct Case {
        const char* name;
        int radius;
        float depthShift;
    };
    const Case cases[] = {
        {"one tap", 0, 0.0f},
        {"3 x 3 taps", 1, 0.0f},
        {"5 x 5 taps", 2, 0.0f},
        {"beyond the light's far plane everything is lit", 2, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = LitHeadOnInShadow(*shadowMap, c.radius);
        const float lightViewProj[16] = {1.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.1f, 0, c.depthShift, 1};
        std::copy(lightViewProj, lightViewProj + 16, params.lightViewProj);
        Draw(params);
        ExpectEveryPixel([&](int x, int row) -> std::optional<PbrVec3> {
            const PbrVec3 world = WorldAt(x, row);
            const PbrVec3 uv{
                (1.5 * world[0] + 0.1) * 0.5 + 0.5, world[1] * 0.5 + 0.5, (world[2] + c.depthShift) * 0.5 + 0.5};
            const bool outside = uv[0] < 0 || uv[0] > 1 || uv[1] < 0 || uv[1] > 1;
            const double factor
                = outside ? 1.0 : PbrReference::ShadowTap(map, uv, {0, 0}, {1, 1}, c.radius, params.shadowBias);
            return PbrReference::Scaled(DirectAt(world), factor);
        });
    }
}

// Two cascades side by side in a 16 x 8 atlas: the left one all occluder, the
// right one clear. View depth is world x; cascade 0 reaches x = 0.25. Each
// cascade maps x + 0.72 onto its half, so the far left falls outside cascade
// 0 (lit), and the 5 x 5 filter near its right edge would read the clear
// cascade if it were not held inside its own.
TEST_P(PbrShadowRealGlTest, CascadesArePickedByDepthBlendedAndKeptApart)
{
    const PbrReference::RedMap atlas = VraTest::PunctualShadowScene::LeftHalfOccluded(16, 8);
    auto shadowMap = Map(atlas, 7);
    struct Case {
        const char* name;
        int radius;
        float blend;
    };
    const Case cases[] = {
        {"hard switch, 5 x 5 taps", 2, 0.0f},
        {"blend band of 0.5, 5 x 5 taps", 2, 0.5f},
        {"blend band of 0.5, one tap", 0, 0.5f},
    };
    constexpr double split = 0.25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = LitHeadOnInShadow(*shadowMap, c.radius);
        params.cascadeCount = 2;
        params.cascadeBlend = c.blend;
        const float viewZ[4] = {-1, 0, 0, 0};
        std::copy(viewZ, viewZ + 4, params.cascadeViewZ);
        const float splits[4] = {static_cast<float>(split), 10, 10, 10};
        std::copy(splits, splits + 4, params.cascadeSplits);
        for (int i = 0; i < 2; ++i) {
            float* m = params.cascadeMatrices[i];
            std::fill(m, m + 16, 0.0f);
            m[0] = 0.5f;
            m[5] = 0.5f;
            m[12] = 0.5f * static_cast<float>(i) + 0.36f;
            m[13] = 0.5f;
            m[14] = 0.5f;
            m[15] = 1.0f;
        }
        Draw(params);
        const auto lookup = [&](int i, const PbrVec3& world) {
            const double x0 = 0.5 * i;
            const PbrVec3 uv{x0 + 0.5 * (world[0] + 0.72), 0.5 * world[1] + 0.5, 0.5};
            if (uv[0] < x0 || uv[0] > x0 + 0.5 || uv[1] < 0 || uv[1] > 1) {
                return 1.0;
            }
            return PbrReference::ShadowTap(atlas, uv, {x0 + 1.0 / 16, 1.0 / 8}, {x0 + 0.5 - 1.0 / 16, 1 - 1.0 / 8},
                c.radius, params.shadowBias);
        };
        ExpectEveryPixel([&](int x, int row) -> std::optional<PbrVec3> {
            const PbrVec3 world = WorldAt(x, row);
            const double depth = world[0];
            const int index = depth <= split ? 0 : 1;
            double factor = lookup(index, world);
            if (c.blend > 0 && index == 0 && depth > split - c.blend) {
                const double t = std::clamp((depth - (split - c.blend)) / c.blend, 0.0, 1.0);
                factor += (lookup(1, world) - factor) * t;
            }
            return PbrReference::Scaled(DirectAt(world), factor);
        });
    }
}

// The punctual light is a diffuse term times albedo, added after the
// directional shadow: it has its own shadow only (the maps of the
// punctual-shadow scene).
TEST_P(PbrShadowRealGlTest, PunctualLightHasItsOwnShadowOnly)
{
    namespace Scene = VraTest::PunctualShadowScene;
    auto spotMap = Map(Scene::SpotMap(), Scene::kSpotMapUnit);
    auto cube = Scene::MakeDistanceCube(*renderer);
    auto fullShadow = Map(PbrReference::RedMap{1, 1, {0}}, 7);
    struct Case {
        const char* name;
        PbrReference::PunctualLight light;
        bool directionalInShadow;
    };
    const Case cases[] = {
        {"point light, cube of distances", {1, {0.1, 0.05, 0.5}, {0, 0, -1}, {1.5, 1.5, 1.5}, 1.2, 1, 1}, false},
        {"spot light, nine taps of its map", {2, {0, 0, 1}, {0, 0, -1}, {2, 2, 2}, 3, 0.5, 0.3}, false},
        {"directional light in shadow, point light lit", {1, {0.1, 0.05, 0.5}, {0, 0, -1}, {1.5, 1.5, 1.5}, 1.2, 1,
            1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = LitHeadOnInShadow(*fullShadow, 0);
        if (!c.directionalInShadow) {
            params.shadowsEnabled = false;
            std::fill(params.light0Diffuse, params.light0Diffuse + 3, 0.0f);
        }
        Scene::WriteShadowedLight(params, c.light, *cube, *spotMap);
        Draw(params);
        ExpectEveryPixel([&](int x, int row) -> std::optional<PbrVec3> {
            const PbrVec3 world = WorldAt(x, row);
            const auto arrival = PbrReference::ArrivingLight(c.light, world, PbrNeutralShadingNormal());
            const std::optional<double> shadow = Scene::ExpectedShadow(c.light, arrival, world);
            if (!shadow) {
                return std::nullopt;
            }
            PbrVec3 expected{};
            for (std::size_t i = 0; i < 3; ++i) {
                expected[i] = arrival.colour[i] * *shadow * kShadowAlbedo[i];
            }
            return expected;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, PbrShadowRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

INSTANTIATE_TEST_SUITE_P(Profiles, PbrProgramsRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

}  // namespace
