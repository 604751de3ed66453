#include "framework/graphics/BlendState.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneBillboardBatch;
using OmbrixDravlin::Game::SceneSheet;

// Position, colour, texture coordinate.
constexpr int ParticleStride = 24;

class WorldEffectsParticlesTest : public GameRenderTest::WorldEffectsFixture {
protected:
    static SceneBillboardBatch Batch(SceneSheet sheet, int quads)
    {
        SceneBillboardBatch batch;
        batch.sheet = sheet;
        for (int i = 0; i < quads; ++i)
            batch.quads.push_back(Quad(Vector3(static_cast<float>(i), 0, 0)));
        return batch;
    }

    void Draw()
    {
        renderer().draws.clear();
        effects->DrawParticles(*device, frame, assets, *shaders);
    }
};

TEST_F(WorldEffectsParticlesTest, QuadsKeepTheirColourAndRotationAndDrawWithVertexColoursOnForThatDrawOnly)
{
    device->setBlendStateProperty(Microsoft::Xna::Framework::Graphics::BlendState::NonPremultiplied);
    SceneBillboardBatch batch = Batch(3, 1);
    batch.quads[0].color = Color(10, 20, 30, 40);
    batch.quads[0].rotation = 1.5707964f;
    batch.quads[0].size = Microsoft::Xna::Framework::Vector2(2, 4);
    frame.particleBatches = {batch};
    Draw();

    ASSERT_EQ(Draws().size(), 1u);
    const auto& draw = Draws()[0];
    EXPECT_TRUE(draw.params.vertexColorEnabled);
    EXPECT_FALSE(sheetEffects[3]->getVertexColorEnabledProperty()) << "put back as it was";
    EXPECT_EQ(draw.params.texture0, RendererOf(*sheetTextures[3]));
    EXPECT_EQ(draw.view, frame.view);
    for (int v = 0; v < 4; ++v) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, draw.vertexBytes.data() + v * ParticleStride + 12, 4);
        EXPECT_EQ(Color(rgba[0], rgba[1], rgba[2], rgba[3]), Color(10, 20, 30, 40));
        // A quarter turn lays the 2 x 4 quad on its side: x within -+2, y within -+1.
        EXPECT_NEAR(std::abs(VertexFloat(draw, ParticleStride, v, 0)), 2.0f, 1e-5f);
        EXPECT_NEAR(std::abs(VertexFloat(draw, ParticleStride, v, 1)), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"draw NonPremultiplied DepthRead CounterClockwise",
                              "end NonPremultiplied Default CounterClockwise"}));
}

TEST_F(WorldEffectsParticlesTest, SlotsGrowToTheBatchCountAndNeverShrink)
{
    frame.particleBatches = {Batch(0, 1), Batch(0, 2), Batch(0, 3), Batch(0, 4), Batch(0, 5)};
    Draw();
    EXPECT_EQ(Draws().size(), 5u);
    frame.particleBatches = {Batch(0, 6), Batch(0, 7)};
    Draw();
    EXPECT_EQ(Draws().size(), 2u);
    const auto& slots = effects->Particles().ParticleMeshes();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0].PrimitiveCount(), 12);
    EXPECT_EQ(slots[1].PrimitiveCount(), 14);
    EXPECT_EQ(slots[4].PrimitiveCount(), 10);
}

TEST_F(WorldEffectsParticlesTest, BatchesWithoutAnEffectOrQuadsAreSkippedAndNoBatchesSetNoState)
{
    effects->DrawParticles(*device, frame, assets, *shaders);
    EXPECT_TRUE(renderer().calls.empty());

    assets.sheetEffects[5] = nullptr;
    frame.particleBatches = {Batch(6, 1), Batch(5, 1), Batch(2, 0), Batch(1, 2)};
    Draw();
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*sheetTextures[1]));
    EXPECT_EQ(effects->Particles().ParticleMeshes().size(), 4u);
}

} // namespace

namespace {

class WorldEffectsUltraParticlesTest : public WorldEffectsParticlesTest {
protected:
    static SceneQuad Glowing(float glow, const Vector3& light, const Color& colour)
    {
        SceneQuad quad = Quad(Vector3(), glow);
        quad.light = light;
        quad.color = colour;
        quad.rotation = 1.5707964f;
        quad.size = Microsoft::Xna::Framework::Vector2(2, 4);
        return quad;
    }
};

TEST_F(WorldEffectsUltraParticlesTest, BatchesDrawOneLevelPerGlowLitByTheMeanOfItsQuads)
{
    PrepareShaders(false, true);
    ASSERT_TRUE(shaders->UltraActive());
    device->setBlendStateProperty(Microsoft::Xna::Framework::Graphics::BlendState::NonPremultiplied);
    SceneBillboardBatch batch;
    batch.sheet = 4;
    batch.quads = {Glowing(2.0f, Vector3(1, 2, 3), Color(10, 20, 30, 40)),
        Glowing(1.0f, Vector3(0.5f, 0.5f, 0.5f), Color(1, 2, 3, 4)),
        Glowing(2.0f, Vector3(3, 4, 5), Color(50, 60, 70, 80)),
        Glowing(0.5f, Vector3(0, 0, 0), Color(5, 6, 7, 8))};
    frame.particleBatches = {batch};
    const auto& particle = *shaders->UltraParticleProgram();
    std::vector<float> glows;
    std::vector<std::vector<float>> lights;
    renderer().duringDraw = [&] {
        glows.push_back(RecordOf(particle).Uniform("uGlow").at(0));
        lights.push_back(RecordOf(particle).Uniform("uGi"));
    };
    Draw();
    renderer().duringDraw = nullptr;

    ASSERT_EQ(Draws().size(), 3u);
    EXPECT_EQ(glows, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(lights, (std::vector<std::vector<float>>{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, {2, 3, 4}}));
    const auto& twos = Draws()[2];
    EXPECT_EQ(twos.params.shaderProgram, ProgramOf(&particle));
    ASSERT_EQ(VertexCount(twos, ParticleStride), 8u);
    for (int v = 0; v < 8; ++v) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, twos.vertexBytes.data() + v * ParticleStride + 12, 4);
        EXPECT_EQ(Color(rgba[0], rgba[1], rgba[2], rgba[3]), v < 4 ? Color(10, 20, 30, 40) : Color(50, 60, 70, 80));
        EXPECT_NEAR(std::abs(VertexFloat(twos, ParticleStride, v, 0)), 2.0f, 1e-5f) << "turned a quarter";
    }
    const GameRenderTest::RecordedProgram& record = RecordOf(particle);
    EXPECT_EQ(record.Uniform("uColorIsGi"), std::vector<float>{0.0f});
    EXPECT_EQ(record.Uniform("uAlpha"), std::vector<float>{1.0f});
    EXPECT_EQ(record.textures.at(0), RendererOf(*sheetTextures[4]));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"draw NonPremultiplied DepthRead CounterClockwise",
                              "draw NonPremultiplied DepthRead CounterClockwise",
                              "draw NonPremultiplied DepthRead CounterClockwise",
                              "end NonPremultiplied Default CounterClockwise"}));
    EXPECT_EQ(effects->FrameMeshCount(), 3u) << "kept until the next billboard pass";
    EXPECT_FALSE(effects->Particles().ParticleMeshes()[0].IsDrawable()) << "the slot is for the stock path";
}

TEST_F(WorldEffectsUltraParticlesTest, WithoutTheParticleProgramTheSheetEffectDraws)
{
    std::size_t compiled = 0;
    script.errorFor = [&compiled](const std::string&) {
        return compiled++ == UltraParticleCompileIndex ? "broken" : "";
    };
    PrepareShaders(false, true);
    script.errorFor = nullptr;
    ASSERT_TRUE(shaders->UltraActive());
    ASSERT_EQ(shaders->UltraParticleProgram(), nullptr);
    frame.particleBatches = {Batch(1, 2)};
    Draw();

    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].params.shaderProgram, nullptr);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*sheetTextures[1]));
    EXPECT_EQ(effects->Particles().ParticleMeshes()[0].PrimitiveCount(), 4);
    EXPECT_EQ(effects->FrameMeshCount(), 0u);
}

} // namespace
