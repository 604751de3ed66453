// Every stock effect draws one triangle through the graphics device on Mesa:
// the effect's record reaches a stock program that takes the draw's vertex
// layout, and pixels come out where the triangle is and nowhere else.

#include "framework/graphics/AlphaTestEffect.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/DualTextureEffect.h"
#include "framework/graphics/EnvironmentMapEffect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/PbrEffect.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/SkinnedPbrEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/graphics/VertexDeclaration.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/VertexPositionTexture.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace StockEffectsOnDevice {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

constexpr int kTargetSize = 16;
// Not black: an effect with no light must still show its triangle.
const Color kClear(10, 20, 30);

// Clip-space corners of a triangle over the target's centre, clear of its corners.
const std::array<Vector3, 3> kCorners{Vector3(-0.6f, -0.6f, 0.5f), Vector3(0.0f, 0.7f, 0.5f),
    Vector3(0.6f, -0.6f, 0.5f)};

// What a case's draw needs: white textures, so colours come from the effects.
struct Scene {
    GraphicsDevice& device;
    Texture2D& white;
    TextureCube& whiteCube;
};

template <typename Vertex>
void DrawTriangle(GraphicsDevice& device, Effect& effect, const std::array<Vertex, 3>& vertices)
{
    for (EffectPass* pass : effect.getCurrentTechniqueProperty()->getPassesProperty()) {
        pass->Apply();
        device.DrawUserPrimitives(PrimitiveType::TriangleList, vertices.data(), 0, 1,
            Vertex::getVertexDeclarationStatic());
    }
}

std::array<VertexPositionNormalTexture, 3> NormalTextureVertices()
{
    std::array<VertexPositionNormalTexture, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = VertexPositionNormalTexture(kCorners[i], Vector3(0, 0, 1), Vector2(0.5f, 0.5f));
    }
    return vertices;
}

// The skinned programs' layout as a plain structure: one bone, full weight.
struct SkinnedVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 textureCoordinate;
    std::array<std::uint8_t, 4> blendIndices;
    Vector4 blendWeight;

    static const VertexDeclaration& getVertexDeclarationStatic()
    {
        static const VertexDeclaration declaration{
            VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
            VertexElement(12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0),
            VertexElement(24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0),
            VertexElement(32, VertexElementFormat::Byte4, VertexElementUsage::BlendIndices, 0),
            VertexElement(36, VertexElementFormat::Vector4, VertexElementUsage::BlendWeight, 0)};
        return declaration;
    }
};

std::array<SkinnedVertex, 3> SkinnedVertices()
{
    std::array<SkinnedVertex, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = SkinnedVertex{kCorners[i], Vector3(0, 0, 1), Vector2(0.5f, 0.5f), {0, 0, 0, 0},
            Vector4(1, 0, 0, 0)};
    }
    return vertices;
}

void DrawBasic(const Scene& scene)
{
    BasicEffect effect(scene.device);
    effect.setDiffuseColorProperty(Vector3(0, 1, 0));
    std::array<VertexPositionColor, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = VertexPositionColor(kCorners[i], Color(255, 255, 255));
    }
    DrawTriangle(scene.device, effect, vertices);
}

void DrawAlphaTest(const Scene& scene)
{
    AlphaTestEffect effect(scene.device);
    effect.setTextureProperty(&scene.white);
    effect.setDiffuseColorProperty(Vector3(0, 1, 0));
    std::array<VertexPositionTexture, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = VertexPositionTexture(kCorners[i], Vector2(0.5f, 0.5f));
    }
    DrawTriangle(scene.device, effect, vertices);
}

// Position and two texture coordinates: the layout the dual-texture program reads.
struct DualTextureVertex {
    Vector3 position;
    Vector2 first;
    Vector2 second;

    static const VertexDeclaration& getVertexDeclarationStatic()
    {
        static const VertexDeclaration declaration{
            VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
            VertexElement(12, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0),
            VertexElement(20, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 1)};
        return declaration;
    }
};

void DrawDualTexture(const Scene& scene)
{
    DualTextureEffect effect(scene.device);
    effect.setTextureProperty(&scene.white);
    effect.setTexture2Property(&scene.white);
    effect.setDiffuseColorProperty(Vector3(0, 0.5f, 0));
    std::array<DualTextureVertex, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = DualTextureVertex{kCorners[i], Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f)};
    }
    DrawTriangle(scene.device, effect, vertices);
}

void DrawEnvironmentMap(const Scene& scene)
{
    EnvironmentMapEffect effect(scene.device);
    effect.setTextureProperty(&scene.white);
    effect.setEnvironmentMapProperty(&scene.whiteCube);
    DrawTriangle(scene.device, effect, NormalTextureVertices());
}

void DrawSkinned(const Scene& scene)
{
    SkinnedEffect effect(scene.device);
    effect.setTextureProperty(&scene.white);
    effect.setWeightsPerVertexProperty(1);
    effect.SetBoneTransforms({Matrix::getIdentityProperty()});
    DrawTriangle(scene.device, effect, SkinnedVertices());
}

void DrawPbr(const Scene& scene)
{
    PbrEffect effect(scene.device);
    DrawTriangle(scene.device, effect, NormalTextureVertices());
}

void DrawSkinnedPbr(const Scene& scene)
{
    SkinnedPbrEffect effect(scene.device);
    effect.setWeightsPerVertexProperty(1);
    effect.SetBoneTransforms({Matrix::getIdentityProperty()});
    DrawTriangle(scene.device, effect, SkinnedVertices());
}

struct StockEffectCase {
    const char* name;
    std::function<void(const Scene&)> draw;
    // Exact centre colour where the effect's formula gives one, else only "not the clear colour".
    bool exactCentre;
    Color centre;
};

std::ostream& operator<<(std::ostream& out, const StockEffectCase& c) { return out << c.name; }

class StockEffectOnDeviceRealGlTest : public ::testing::TestWithParam<StockEffectCase> {};

TEST_P(StockEffectOnDeviceRealGlTest, DrawsItsTriangleAndNothingElse)
{
    VraTest::HeadlessGlDevice headless(kTargetSize, kTargetSize);
    GraphicsDevice& device = headless.Device();
    Texture2D white(device, 1, 1);
    const Color opaqueWhite(255, 255, 255);
    white.SetData(&opaqueWhite, 1);
    TextureCube whiteCube(device, 1, false, SurfaceFormat::Color);
    for (int face = 0; face < 6; ++face) {
        whiteCube.SetData(static_cast<CubeMapFace>(face), &opaqueWhite, 1);
    }
    RenderTarget2D target(device, kTargetSize, kTargetSize, false, SurfaceFormat::Color, DepthFormat::None, 0,
        RenderTargetUsage::DiscardContents);
    device.SetRenderTarget(&target);
    device.Clear(kClear);
    device.setRasterizerStateProperty(RasterizerState::CullNone);
    device.setDepthStencilStateProperty(DepthStencilState::None);
    device.setBlendStateProperty(BlendState::Opaque);

    GetParam().draw(Scene{device, white, whiteCube});

    device.SetRenderTarget(nullptr);
    std::vector<Color> pixels(static_cast<std::size_t>(kTargetSize) * kTargetSize);
    target.GetData(pixels.data(), static_cast<int>(pixels.size()));
    const Color centre = pixels[(kTargetSize / 2) * kTargetSize + kTargetSize / 2];
    if (GetParam().exactCentre) {
        EXPECT_EQ(centre, GetParam().centre);
    } else {
        EXPECT_NE(centre, kClear);
    }
    for (const int corner : {0, kTargetSize - 1, kTargetSize * (kTargetSize - 1), kTargetSize * kTargetSize - 1}) {
        EXPECT_EQ(pixels[static_cast<std::size_t>(corner)], kClear) << "corner pixel " << corner;
    }
}

INSTANTIATE_TEST_SUITE_P(StockEffects, StockEffectOnDeviceRealGlTest,
    ::testing::Values(StockEffectCase{"Basic", DrawBasic, true, Color(0, 255, 0)},
        StockEffectCase{"AlphaTest", DrawAlphaTest, true, Color(0, 255, 0)},
        // Modulate 2x: white times white times two times half green.
        StockEffectCase{"DualTexture", DrawDualTexture, true, Color(0, 255, 0)},
        StockEffectCase{"EnvironmentMap", DrawEnvironmentMap, false, kClear},
        StockEffectCase{"Skinned", DrawSkinned, false, kClear},
        StockEffectCase{"Pbr", DrawPbr, false, kClear},
        StockEffectCase{"SkinnedPbr", DrawSkinnedPbr, false, kClear}),
    [](const ::testing::TestParamInfo<StockEffectCase>& info) { return std::string(info.param.name); });

}  // namespace StockEffectsOnDevice
