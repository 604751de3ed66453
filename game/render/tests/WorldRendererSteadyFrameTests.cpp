#include "game/render/tests/WorldRendererFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneBillboardBatch;
using OmbrixDravlin::Game::SceneBlobShadow;
using OmbrixDravlin::Game::SceneCube;
using OmbrixDravlin::Game::SceneDecal;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::SceneMovingCube;
using OmbrixDravlin::Game::SceneQuad;
using OmbrixDravlin::Game::WorldRenderer;

// One draw as the renderer read it: the bytes of each vertex its indices
// name, in order. Kept buffers can be larger than what is drawn.
struct SeenDraw {
    int primitiveCount = 0;
    std::vector<std::uint8_t> vertices;
    bool operator==(const SeenDraw&) const = default;
};

class WorldRendererSteadyFrameTest : public GameRenderTest::WorldRendererFixture {
protected:
    void SetUp() override
    {
        WorldRendererFixture::SetUp();
        frame.effectsOn = true;
    }

    static SceneQuad Quad(float x, float z)
    {
        SceneQuad quad;
        quad.position = Vector3(x, 0.0f, z);
        quad.size = Vector2(1, 1);
        quad.right = Vector3(1, 0, 0);
        quad.up = Vector3(0, 1, 0);
        quad.uv = {0, 0, 1, 1};
        return quad;
    }

    static std::vector<SceneQuad> Quads(int count, float z)
    {
        std::vector<SceneQuad> quads;
        for (int i = 0; i < count; ++i)
            quads.push_back(Quad(static_cast<float>(i) - 0.5f * static_cast<float>(count), z));
        return quads;
    }

    // Every mesh the renderer rebuilds each frame, `count` items of each kind.
    static void Fill(SceneFrame& scene, int count)
    {
        scene.cubes.clear();
        scene.movingCubes.clear();
        for (int i = 0; i < count; ++i) {
            SceneCube cube;
            cube.centre = Vector3(static_cast<float>(i), 0.0f, -5.0f);
            cube.size = Vector3(1, 1, 1);
            for (auto& face : cube.faces)
                face = {true, {0, 0, 0.5f, 0.5f}};
            scene.cubes.push_back(cube);
            SceneMovingCube moving;
            moving.world = Matrix::CreateTranslation(static_cast<float>(i), 1.0f, -6.0f);
            moving.uv = {0.25f, 0.25f, 0.5f, 0.5f};
            scene.movingCubes.push_back(moving);
        }
        scene.sidedDecalsOn = true;
        scene.sidedDecals = {SceneDecal{nullptr, Quads(count, -3.0f)}};
        scene.decals = {SceneDecal{nullptr, Quads(count, -4.0f)}, SceneDecal{nullptr, Quads(1, -4.5f)}};
        scene.overlayDecals = {SceneDecal{nullptr, Quads(count + 1, -4.2f)}};
        scene.sheetDecalMeshOn = true;
        scene.sheetDecalMesh = {};
        for (int i = 0; i < count; ++i) {
            const auto base = static_cast<std::uint32_t>(scene.sheetDecalMesh.positions.size());
            const auto x = static_cast<float>(i);
            scene.sheetDecalMesh.positions.insert(scene.sheetDecalMesh.positions.end(),
                {Vector3(x, 0, -2), Vector3(x + 1, 0, -2), Vector3(x, 1, -2)});
            scene.sheetDecalMesh.texCoords0.insert(scene.sheetDecalMesh.texCoords0.end(),
                {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)});
            scene.sheetDecalMesh.indices.insert(scene.sheetDecalMesh.indices.end(), {base, base + 2, base + 1});
        }
        scene.billboardBatches = {SceneBillboardBatch{0, 1.0f, Quads(count, -7.0f)},
            SceneBillboardBatch{2, 0.5f, Quads(2 * count, -8.0f)}};
        scene.looseBillboards = Quads(count, -9.0f);
        scene.particleBatches = {SceneBillboardBatch{3, 1.0f, Quads(3 * count, -10.0f)}};
        scene.blobShadows.assign(static_cast<std::size_t>(count), SceneBlobShadow{Vector3(0, 0, -5), 1.0f, 0.5f});
    }

    int BuffersCreated() { return renderer().vertexBuffersCreated + renderer().indexBuffersCreated; }

    std::vector<SeenDraw> DrawFrame(WorldRenderer& world)
    {
        renderer().draws.clear();
        world.Draw(*device, frame, assets, [](auto&) {});
        return SeenDraws();
    }

    // The shadow map, then the frame, as the game draws at High.
    std::vector<SeenDraw> DrawShadowedFrame(WorldRenderer& world)
    {
        renderer().draws.clear();
        world.RenderShadowMap(*device, frame, assets);
        shadowDraws = renderer().draws.size();
        world.Draw(*device, frame, assets, [](auto&) {});
        return SeenDraws();
    }

    std::vector<SeenDraw> SeenDraws()
    {
        std::vector<SeenDraw> seen;
        for (const auto& draw : renderer().draws)
            seen.push_back(Seen(draw));
        return seen;
    }

    std::size_t shadowDraws = 0;

    // Every mesh here has 16-bit indices and a base vertex of 0.
    static SeenDraw Seen(const VRA::Testing::RecordedDraw& draw)
    {
        SeenDraw seen{draw.primitiveCount, {}};
        const std::size_t stride = draw.vertexStride;
        EXPECT_GT(stride, 0u);
        const auto indexCount = static_cast<std::size_t>(draw.primitiveCount) * 3;
        EXPECT_GE(draw.indexBytes.size(), 2 * indexCount);
        for (std::size_t i = 0; i < indexCount && 2 * i + 1 < draw.indexBytes.size(); ++i) {
            const std::size_t vertex = draw.indexBytes[2 * i] | (draw.indexBytes[2 * i + 1] << 8);
            EXPECT_LE((vertex + 1) * stride, draw.vertexBytes.size());
            if ((vertex + 1) * stride <= draw.vertexBytes.size()) {
                const auto from = draw.vertexBytes.begin() + static_cast<std::ptrdiff_t>(vertex * stride);
                seen.vertices.insert(seen.vertices.end(), from, from + static_cast<std::ptrdiff_t>(stride));
            }
        }
        return seen;
    }

    static void ExpectSameDraws(const std::vector<SeenDraw>& kept, const std::vector<SeenDraw>& fresh)
    {
        ASSERT_EQ(kept.size(), fresh.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].primitiveCount, fresh[i].primitiveCount) << "draw " << i;
            EXPECT_TRUE(kept[i].vertices == fresh[i].vertices) << "draw " << i;
        }
    }
};

TEST_F(WorldRendererSteadyFrameTest, ASteadyFrameMakesNoBuffersAndDrawsAsAFreshRenderer)
{
    Fill(frame, 3);
    WorldRenderer kept;
    const std::vector<SeenDraw> first = DrawFrame(kept);
    ASSERT_GE(first.size(), 10u) << "sky, cubes, decals, sheet decals, billboards, particles and blob shadows";

    const int before = BuffersCreated();
    const std::vector<SeenDraw> second = DrawFrame(kept);
    EXPECT_EQ(BuffersCreated(), before);
    ExpectSameDraws(second, first);
}

TEST_F(WorldRendererSteadyFrameTest, AfterALargerFrameASmallerOneReusesTheBuffersAndDrawsTheSame)
{
    WorldRenderer fresh;
    Fill(frame, 2);
    const std::vector<SeenDraw> expected = DrawFrame(fresh);

    WorldRenderer kept;
    Fill(frame, 5);
    DrawFrame(kept);
    Fill(frame, 2);
    const int before = BuffersCreated();
    const std::vector<SeenDraw> reused = DrawFrame(kept);
    EXPECT_EQ(BuffersCreated(), before);
    ExpectSameDraws(reused, expected);

    // Growing again makes new buffers, drawn the same as a fresh renderer's.
    Fill(frame, 9);
    WorldRenderer freshLarge;
    const std::vector<SeenDraw> large = DrawFrame(freshLarge);
    ExpectSameDraws(DrawFrame(kept), large);
}

TEST_F(WorldRendererSteadyFrameTest, ASteadyShadowedFrameMakesNoBuffersAndCastsAsBefore)
{
    Fill(frame, 3);
    frame.shadowsOn = true;
    // Sprites cast only with their sheet's texture.
    Texture2D sheetTexture(*device, 2, 2);
    for (auto& sheet : sheets)
        sheet->setTextureProperty(&sheetTexture);
    WorldRenderer kept;
    // Both cascades on the first shadow frame, the near one alone on the next two.
    const std::vector<SeenDraw> first = DrawShadowedFrame(kept);
    const std::size_t bothCascades = shadowDraws;
    ASSERT_GE(bothCascades, 6u) << "cubes and three sprite batches, in two cascades";

    const int before = BuffersCreated();
    DrawShadowedFrame(kept);
    EXPECT_EQ(shadowDraws, bothCascades / 2);
    DrawShadowedFrame(kept);
    const std::vector<SeenDraw> fourth = DrawShadowedFrame(kept);
    EXPECT_EQ(shadowDraws, bothCascades);
    EXPECT_EQ(BuffersCreated(), before);
    ExpectSameDraws(fourth, first);

    // Fewer sprite batches leave spare meshes that are not drawn.
    frame.billboardBatches.pop_back();
    WorldRenderer fresh;
    const std::vector<SeenDraw> expected = DrawShadowedFrame(fresh);
    DrawShadowedFrame(kept);
    DrawShadowedFrame(kept);
    ExpectSameDraws(DrawShadowedFrame(kept), expected);
}

} // namespace
