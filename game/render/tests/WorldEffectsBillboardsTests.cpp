#include "framework/graphics/BlendState.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

namespace {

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
