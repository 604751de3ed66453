// A generated world uploaded by the terrain renderer onto a real GL device,
// drawn and compared with a committed picture.
//
// To rewrite the reference after an intended change, run with
// VRA_UPDATE_GOLDEN=1, look at the new PNG under golden/, and commit it:
//   VRA_UPDATE_GOLDEN=1 build/test/game/terrain/vra_game_terrain_tests --gtest_filter='*TerrainReferenceImage*'

#include "engine/RenderStatistics.h"
#include "engine/VertexAttribute.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/Texture2D.h"
#include "framework/renderers/opengl/devicetestsupport/ExpectMatchesGolden.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/tests/MixedTerrain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::RenderTargetUsage;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using VraEngine::Graphics::AttributeBit;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::RenderStatistics;
using VraEngine::Graphics::VertexAttribute;

constexpr int kTerrainPictureSize = 128;
// The plain tile sheet: 20 x 22 tiles on a 65-pixel grid.
constexpr int kSheetWidth = 1301;
constexpr int kSheetHeight = 1431;

// A stand-in for the tile sheet: each tile a colour of its own with its
// upper-left quarter a shade darker, and black grid lines, so that a wrong
// tile, a turned tile or a coordinate off the grid all change the picture.
Texture2D StandInTileSheet(GraphicsDevice& device)
{
    std::vector<Color> texels;
    texels.reserve(static_cast<std::size_t>(kSheetWidth) * kSheetHeight);
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            if (x % 65 == 0 || y % 65 == 0) {
                texels.emplace_back(0, 0, 0);
                continue;
            }
            const int tile = (y / 65) * 20 + x / 65;
            const int shade = x % 65 <= 32 && y % 65 <= 32 ? 50 : 0;
            texels.emplace_back(90 + (tile * 37) % 150 - shade, 90 + (tile * 71) % 150 - shade,
                90 + (tile * 113) % 150 - shade);
        }
    }
    Texture2D sheet(device, kSheetWidth, kSheetHeight);
    sheet.SetData(texels.data(), static_cast<int>(texels.size()));
    return sheet;
}

// Lighting where the part has normals, its baked colours where it has them.
void DrawParts(GraphicsDevice& device, BasicEffect& effect, const GpuMeshParts* parts, RenderStatistics& statistics,
    int& partsDrawn)
{
    if (parts == nullptr) {
        return;
    }
    for (const GpuMesh& part : *parts) {
        effect.setLightingEnabledProperty((part.Attributes() & AttributeBit(VertexAttribute::Normal)) != 0);
        effect.setVertexColorEnabledProperty((part.Attributes() & AttributeBit(VertexAttribute::Color)) != 0);
        EXPECT_TRUE(part.Draw(device, effect, &statistics));
        ++partsDrawn;
    }
}

class TerrainReferenceImageTest : public ::testing::TestWithParam<VraTest::HeadlessGlDevice::GlProfile> {};

TEST_P(TerrainReferenceImageTest, GeneratedWorldMatchesTheReference)
{
    VraTest::HeadlessGlDevice headless(kTerrainPictureSize, kTerrainPictureSize, GetParam());
    GraphicsDevice& device = headless.Device();
    Worlds::World world(2);
    Testing::MixedTerrain::Fill(world);
    const TileAtlas atlas;
    const TerrainRenderer terrain(device, world, atlas, Testing::MixedTerrain::Coverage(), false, {}, nullptr, true,
        nullptr);
    ASSERT_EQ(terrain.Chunks().size(), 1u);
    ASSERT_TRUE(terrain.Chunks()[0].opaque);
    ASSERT_TRUE(terrain.Chunks()[0].transparent);
    ASSERT_TRUE(terrain.Chunks()[0].cutout);

    Texture2D sheet = StandInTileSheet(device);
    BasicEffect effect(device);
    effect.setTextureProperty(&sheet);
    effect.setTextureEnabledProperty(true);
    effect.setAmbientLightColorProperty(Vector3(0.35f, 0.35f, 0.4f));
    auto& light = *effect.getDirectionalLight0Property();
    light.setEnabledProperty(true);
    light.setDirectionProperty(Vector3::Normalize(Vector3(-0.4f, -1.0f, -0.6f)));
    light.setDiffuseColorProperty(Vector3(0.8f, 0.78f, 0.7f));
    light.setSpecularColorProperty(Vector3(0, 0, 0));
    // From above one corner of the world, looking at its middle.
    const DiagnosticChunk box = terrain.DiagnosticChunks()[0];
    const Vector3 eye = box.center + Vector3(0.75f, 0.7f, 0.95f) * box.size.X;
    effect.setViewProperty(Matrix::CreateLookAt(eye, box.center, Vector3(0, 1, 0)));
    effect.setProjectionProperty(
        Matrix::CreatePerspectiveFieldOfView(std::numbers::pi_v<float> / 4.0f, 1.0f, 0.5f, 100.0f));

    RenderTarget2D target(device, kTerrainPictureSize, kTerrainPictureSize, false, SurfaceFormat::Color,
        DepthFormat::Depth24, 0, RenderTargetUsage::DiscardContents);
    device.SetRenderTarget(&target);
    device.Clear(Color(120, 160, 210));
    device.getSamplerStatesProperty()(0, SamplerState::PointClamp);
    device.setRasterizerStateProperty(RasterizerState::CullNone);
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    RenderStatistics statistics;
    int partsDrawn = 0;
    for (const ChunkSlot& slot : terrain.Chunks()) {
        DrawParts(device, effect, slot.opaque.get(), statistics, partsDrawn);
        DrawParts(device, effect, slot.cutout.get(), statistics, partsDrawn);
        DrawParts(device, effect, slot.grass.get(), statistics, partsDrawn);
    }
    // Glass after everything solid, half see-through, without writing depth.
    device.setBlendStateProperty(BlendState::AlphaBlend);
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
    effect.setAlphaProperty(0.6f);
    for (const ChunkSlot& slot : terrain.Chunks()) {
        DrawParts(device, effect, slot.transparent.get(), statistics, partsDrawn);
    }
    device.SetRenderTarget(nullptr);
    EXPECT_EQ(statistics.drawCalls, partsDrawn);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kTerrainPictureSize) * kTerrainPictureSize * 4);
    target.GetData(pixels.data(), static_cast<int>(pixels.size()));
    const bool desktop = GetParam() == VraTest::HeadlessGlDevice::GlProfile::OpenGL33Core;
    // llvmpipe draws the same bits on every run; the ES dialect's precision moves some channels by one step.
    VraTest::ExpectMatchesGolden(std::filesystem::path(__FILE__).parent_path() / "golden" / "TerrainReferenceImage.png",
        std::string("TerrainReferenceImage.") + (desktop ? "OpenGL33Core" : "OpenGLES30"), kTerrainPictureSize,
        kTerrainPictureSize, pixels, desktop ? 0 : 1, desktop);
}

INSTANTIATE_TEST_SUITE_P(Profiles, TerrainReferenceImageTest,
    ::testing::Values(VraTest::HeadlessGlDevice::GlProfile::OpenGL33Core,
        VraTest::HeadlessGlDevice::GlProfile::OpenGLES30),
    [](const auto& info) {
        return info.param == VraTest::HeadlessGlDevice::GlProfile::OpenGL33Core ? std::string("Desktop")
                                                                                  : std::string("Es");
    });

}  // namespace
