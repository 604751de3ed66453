#include "framework/graphics/BlendState.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneBillboardBatch;
using OmbrixDravlin::Game::SceneSheet;

class WorldEffectsBillboardsTest : public GameRenderTest::WorldEffectsFixture {
protected:
    static SceneBillboardBatch Batch(SceneSheet sheet, int quads, float alpha = 1.0f)
    {
        SceneBillboardBatch batch;
        batch.sheet = sheet;
        batch.alpha = alpha;
        for (int i = 0; i < quads; ++i)
            batch.quads.push_back(Quad(Vector3(static_cast<float>(i), 0, 0)));
        return batch;
    }

    void Draw(bool modelShaders = false)
    {
        renderer().draws.clear();
        effects->DrawBillboards(*device, frame, assets, *shaders, modelShaders);
    }

    const std::vector<VraEngine::Graphics::GpuMesh>& Slots() const
    {
        return effects->Billboards().BillboardMeshes();
    }
};

TEST_F(WorldEffectsBillboardsTest, BatchesOfSheetsWithoutAnEffectOrWithoutQuadsAreSkipped)
{
    assets.sheetEffects[3] = nullptr;
    frame.billboardBatches = {Batch(0, 1), Batch(6, 2), Batch(2, 3), Batch(255, 1), Batch(3, 1), Batch(4, 0)};
    Draw();

    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*sheetTextures[0]));
    EXPECT_EQ(Draws()[1].params.texture0, RendererOf(*sheetTextures[2]));
    EXPECT_EQ(Draws()[1].primitiveCount, 6);
    ASSERT_EQ(Slots().size(), 6u);
    for (std::size_t skipped : {1u, 3u, 4u, 5u})
        EXPECT_FALSE(Slots()[skipped].IsDrawable()) << skipped;
}

TEST_F(WorldEffectsBillboardsTest, SlotsAreKeptBetweenFramesAndOnlyReplacedByABatchWithQuads)
{
    frame.billboardBatches = {Batch(0, 1), Batch(0, 2), Batch(0, 3)};
    Draw();
    frame.billboardBatches = {Batch(0, 4), Batch(0, 0)};
    Draw();

    ASSERT_EQ(Draws().size(), 1u) << "the slot of the empty batch is not drawn";
    EXPECT_EQ(Draws()[0].primitiveCount, 8);
    ASSERT_EQ(Slots().size(), 3u) << "never shrunk";
    EXPECT_EQ(Slots()[0].PrimitiveCount(), 8);
    EXPECT_EQ(Slots()[1].PrimitiveCount(), 4) << "the older mesh stays";
    EXPECT_EQ(Slots()[2].PrimitiveCount(), 6);
}

TEST_F(WorldEffectsBillboardsTest, ABatchAlphaOtherThanOneHoldsForItsDrawOnly)
{
    struct Case {
        float batchAlpha;
        float drawnAlpha;
        float alphaAfter;
    };
    for (const Case& c : {Case{1.0f, 0.75f, 0.75f}, Case{0.5f, 0.5f, 1.0f}}) {
        sheetEffects[2]->setAlphaProperty(0.75f);
        frame.billboardBatches = {Batch(2, 1, c.batchAlpha)};
        Draw();
        ASSERT_EQ(Draws().size(), 1u);
        EXPECT_EQ(Draws()[0].params.diffuseColor[3], c.drawnAlpha) << c.batchAlpha;
        EXPECT_EQ(sheetEffects[2]->getAlphaProperty(), c.alphaAfter) << c.batchAlpha;
        EXPECT_EQ(Draws()[0].view, frame.view);
        EXPECT_EQ(Draws()[0].world, Matrix::getIdentityProperty());
    }
}

TEST_F(WorldEffectsBillboardsTest, QuadsStandOnTheirOwnAxesUnrotatedUnderTheCallersBlend)
{
    device->setBlendStateProperty(Microsoft::Xna::Framework::Graphics::BlendState::NonPremultiplied);
    SceneBillboardBatch batch = Batch(0, 1);
    batch.quads[0].position = Vector3(10, 20, 30);
    batch.quads[0].size = Microsoft::Xna::Framework::Vector2(2, 4);
    batch.quads[0].right = Vector3(0, 0, 1);
    batch.quads[0].rotation = 1.0f;
    frame.billboardBatches = {batch};
    Draw();

    ASSERT_EQ(Draws().size(), 1u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(VertexFloat(Draws()[0], 20, v, 0), 10.0f) << "the right axis is z";
        EXPECT_EQ(std::abs(VertexFloat(Draws()[0], 20, v, 1) - 20.0f), 2.0f);
        EXPECT_EQ(std::abs(VertexFloat(Draws()[0], 20, v, 2) - 30.0f), 1.0f);
    }
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"draw NonPremultiplied Default CounterClockwise",
                              "end NonPremultiplied Default CounterClockwise"}));
}

TEST_F(WorldEffectsBillboardsTest, TheSpriteProgramDrawsOnlyWithModelShadersAndValidShadowMaps)
{
    struct Case {
        bool modelShaders;
        bool mapsValid;
        bool program;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        shaders = std::make_unique<OmbrixDravlin::Game::SceneShaders>();
        PrepareShaders(c.mapsValid);
        frame.billboardBatches = {Batch(4, 1, 0.25f)};
        frame.looseBillboards = {Quad(Vector3(1, 1, 1))};
        Draw(c.modelShaders);
        ASSERT_EQ(Draws().size(), 2u);
        const auto* sprite = ProgramOf(shaders->Sprite());
        EXPECT_EQ(Draws()[0].params.shaderProgram, c.program ? sprite : nullptr) << c.modelShaders << c.mapsValid;
        EXPECT_EQ(Draws()[1].params.shaderProgram, c.program ? sprite : nullptr) << c.modelShaders << c.mapsValid;
        if (c.program) {
            EXPECT_EQ(RecordOf(*shaders->Sprite()).Uniform("uAlpha"), std::vector<float>{1.0f})
                << "the loose billboards draw last, at alpha 1";
            EXPECT_EQ(RecordOf(*shaders->Sprite()).textures.at(0), RendererOf(*sheetTextures[1]));
        } else {
            EXPECT_EQ(Draws()[0].params.diffuseColor[3], 0.25f);
        }
    }
}

TEST_F(WorldEffectsBillboardsTest, LooseBillboardsNeedSheetOne)
{
    frame.looseBillboards = {Quad(Vector3()), Quad(Vector3(2, 0, 0))};
    Draw();
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*sheetTextures[1]));
    EXPECT_EQ(effects->Billboards().LooseBillboardMesh().PrimitiveCount(), 4);

    assets.sheetEffects[1] = nullptr;
    Draw();
    EXPECT_TRUE(Draws().empty());
}

} // namespace

namespace {

// Position, colour, texture coordinate.
constexpr int ColouredStride = 24;

class WorldEffectsUltraBillboardsTest : public WorldEffectsBillboardsTest {
protected:
    static SceneQuad Lit(float glow, const Vector3& light)
    {
        SceneQuad quad = Quad(Vector3(), glow);
        quad.light = light;
        return quad;
    }

    static Color ColourOf(const VRA::Testing::RecordedDraw& draw, int vertex)
    {
        std::uint8_t rgba[4];
        std::memcpy(rgba, draw.vertexBytes.data() + vertex * ColouredStride + 12, 4);
        return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
};

TEST_F(WorldEffectsUltraBillboardsTest, BatchesDrawOneMeshPerGlowLevelAscendingKeptUntilTheNextPass)
{
    PrepareShaders(true, true);
    ASSERT_TRUE(shaders->UltraActive());
    SceneBillboardBatch batch = Batch(2, 0, 0.5f);
    batch.quads = {Lit(2.0f, Vector3(4, 0.5f, -1)), Lit(0.0f, Vector3(1, 1, 1)), Lit(-0.0f, Vector3(1, 1, 1)),
        Lit(std::numeric_limits<float>::quiet_NaN(), Vector3(1, 1, 1)), Lit(2.0f, Vector3(1, 1, 1)),
        Lit(0.5f, Vector3(1, 1, 1))};
    frame.billboardBatches = {batch};
    const auto& particle = *shaders->UltraParticleProgram();
    std::vector<float> glows;
    renderer().duringDraw = [&] { glows.push_back(RecordOf(particle).Uniform("uGlow").at(0)); };
    Draw(true);
    renderer().duringDraw = nullptr;

    ASSERT_EQ(Draws().size(), 3u) << "0 and -0 are one level; NaN is in none";
    EXPECT_EQ(glows, (std::vector<float>{0.0f, 0.5f, 2.0f}));
    const int primitives[] = {4, 2, 4};
    for (std::size_t d = 0; d < 3; ++d) {
        EXPECT_EQ(Draws()[d].params.shaderProgram, ProgramOf(&particle)) << d;
        EXPECT_EQ(Draws()[d].primitiveCount, primitives[d]) << d;
    }
    EXPECT_EQ(ColourOf(Draws()[2], 0), Color(255, 64, 0, 255)) << "half the light, clamped to a byte";
    EXPECT_EQ(ColourOf(Draws()[2], 4), Color(128, 128, 128, 255));
    const GameRenderTest::RecordedProgram& record = RecordOf(particle);
    EXPECT_EQ(record.Uniform("uColorIsGi"), std::vector<float>{1.0f});
    EXPECT_EQ(record.Uniform("uGi"), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(record.Uniform("uAlpha"), std::vector<float>{0.5f});
    EXPECT_EQ(record.textures.at(0), RendererOf(*sheetTextures[2]));
    EXPECT_EQ(effects->FrameMeshCount(), 3u);
    EXPECT_FALSE(Slots()[0].IsDrawable()) << "the batch's slot is for the sprite path";

    frame.billboardBatches.clear();
    Draw(true);
    EXPECT_EQ(effects->FrameMeshCount(), 0u) << "released when the next billboard pass begins";
}

// Ultra's glow levels need usable shaders and the particle program; otherwise
// a batch keeps its slot and the sprite path, so it never vanishes.
TEST_F(WorldEffectsUltraBillboardsTest, WithoutTheParticleProgramOrShadowMapsBatchesKeepTheSpritePath)
{
    struct Case {
        const char* name;
        bool particleCompiles;
        bool mapsValid;
        bool ultraSprite;
    };
    for (const Case& c : {Case{"no particle program", false, true, true}, Case{"no shadow maps", true, false, false}}) {
        shaders = std::make_unique<OmbrixDravlin::Game::SceneShaders>();
        std::size_t compiled = 0;
        script.errorFor = [&compiled, &c](const std::string&) {
            return compiled++ == UltraParticleCompileIndex && !c.particleCompiles ? "broken" : "";
        };
        PrepareShaders(c.mapsValid, true);
        ASSERT_TRUE(shaders->UltraActive()) << c.name;
        ASSERT_EQ(shaders->UltraParticleProgram() != nullptr, c.particleCompiles) << c.name;
        frame.billboardBatches = {Batch(3, 2, 0.25f)};
        Draw(true);
        ASSERT_EQ(Draws().size(), 1u) << c.name;
        EXPECT_EQ(Draws()[0].params.shaderProgram, c.ultraSprite ? ProgramOf(shaders->UltraSpriteProgram()) : nullptr)
            << c.name;
        EXPECT_EQ(Slots()[0].PrimitiveCount(), 4) << c.name;
        EXPECT_EQ(effects->FrameMeshCount(), 0u) << c.name;
    }
    script.errorFor = nullptr;
}

} // namespace
