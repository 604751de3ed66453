#include "framework/graphics/RasterizerState.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

namespace {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneDecal;

class WorldEffectsDecalsTest : public GameRenderTest::WorldEffectsFixture {
protected:
    void SetUp() override
    {
        WorldEffectsFixture::SetUp();
        for (auto& texture : decalTextures)
            texture = std::make_unique<Texture2D>(*device, 2, 2);
        frame.effectsOn = true;
        frame.fogColour = Vector3(0.5f, 0.25f, 0.125f);
        frame.fogStart = 10;
        frame.fogEnd = 90;
    }

    void TearDown() override
    {
        effects.reset();
        for (auto& texture : decalTextures)
            texture.reset();
        WorldEffectsFixture::TearDown();
    }

    SceneDecal Decal(int texture, int quads)
    {
        SceneDecal decal;
        decal.texture = decalTextures[static_cast<std::size_t>(texture)].get();
        for (int i = 0; i < quads; ++i)
            decal.quads.push_back(Quad(Vector3(static_cast<float>(i), 0, 0)));
        return decal;
    }

    // One quad of sheet 0 as the scene assembly builds it.
    static VraEngine::Graphics::MeshData SheetMesh()
    {
        VraEngine::Graphics::MeshData mesh;
        mesh.positions = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)};
        mesh.texCoords0 = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
        mesh.indices = {0, 1, 2, 0, 2, 3};
        return mesh;
    }

    std::array<std::unique_ptr<Texture2D>, 3> decalTextures;
};

TEST_F(WorldEffectsDecalsTest, EachListDrawsUnderItsOwnStatesAndLeavesOpaqueCounterClockwise)
{
    device->setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullClockwise);
    frame.sidedDecalsOn = true;
    frame.sidedDecals = {Decal(0, 2)};
    frame.sheetDecalMeshOn = true;
    frame.sheetDecalMesh = SheetMesh();
    frame.decals = {Decal(1, 1)};
    frame.overlayDecals = {Decal(2, 3)};
    effects->DrawDecals(*device, frame, assets);

    EXPECT_EQ(Timeline(), (std::vector<std::string>{
                              "draw AlphaBlend Default CounterClockwise", // sided
                              "draw Opaque Default CounterClockwise",     // the sheet mesh sets nothing
                              "draw AlphaBlend Default None",             // decals
                              "draw AlphaBlend Default None",             // overlay decals
                              "end Opaque Default CounterClockwise",
                          }));
    ASSERT_EQ(Draws().size(), 4u);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*decalTextures[0]));
    EXPECT_EQ(Draws()[0].primitiveCount, 4);
    EXPECT_EQ(Draws()[1].params.texture0, RendererOf(*sheetTextures[0]));
    EXPECT_EQ(Draws()[1].primitiveCount, 2);
    EXPECT_EQ(Draws()[2].params.texture0, RendererOf(*decalTextures[1]));
    EXPECT_EQ(Draws()[3].params.texture0, RendererOf(*decalTextures[2]));
    EXPECT_EQ(Draws()[3].primitiveCount, 6);
    for (const auto& draw : Draws()) {
        EXPECT_EQ(draw.view, frame.view);
        EXPECT_EQ(draw.projection, frame.projection);
    }
    ASSERT_NE(effects->DecalEffectIfMade(), nullptr);
    EXPECT_FALSE(effects->DecalEffectIfMade()->getVertexColorEnabledProperty());
    EXPECT_TRUE(effects->DecalEffectIfMade()->getTextureEnabledProperty());
}

TEST_F(WorldEffectsDecalsTest, TheDecalEffectTakesTheFrameFogOnlyWhenEffectsAreOn)
{
    frame.decals = {Decal(0, 1)};
    effects->DrawDecals(*device, frame, assets);
    BasicEffect& decal = *effects->DecalEffectIfMade();
    EXPECT_TRUE(decal.getFogEnabledProperty());
    EXPECT_EQ(decal.getFogColorProperty(), frame.fogColour);
    EXPECT_EQ(decal.getFogStartProperty(), 10.0f);
    EXPECT_EQ(decal.getFogEndProperty(), 90.0f);

    frame.effectsOn = false;
    frame.fogStart = 1;
    effects->DrawDecals(*device, frame, assets);
    EXPECT_FALSE(decal.getFogEnabledProperty());
    EXPECT_EQ(decal.getFogStartProperty(), 10.0f) << "fog values are left alone while fog is off";
    EXPECT_FALSE(Draws().back().params.fogEnabled);
}

TEST_F(WorldEffectsDecalsTest, EmptyListsMakeNoEffectAndTouchNoStateAndAnEmptyDecalDrawsNothing)
{
    frame.sidedDecalsOn = false;
    frame.sidedDecals = {Decal(0, 1)};
    effects->DrawDecals(*device, frame, assets);
    EXPECT_EQ(effects->DecalEffectIfMade(), nullptr);
    EXPECT_TRUE(renderer().calls.empty());

    frame.decals = {Decal(1, 0), Decal(2, 1)};
    effects->DrawDecals(*device, frame, assets);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*decalTextures[2]));
}

TEST_F(WorldEffectsDecalsTest, TheSheetDecalMeshNeedsItsSwitchSheetZeroAndIndices)
{
    struct Case {
        const char* name;
        bool on;
        bool sheetEffect;
        bool indices;
        bool drawn;
    };
    for (const Case& c : {Case{"all present", true, true, true, true}, Case{"switched off", false, true, true, false},
             Case{"no sheet 0", true, false, true, false}, Case{"no indices", true, true, false, false}}) {
        frame.sheetDecalMeshOn = c.on;
        frame.sheetDecalMesh = SheetMesh();
        if (!c.indices)
            frame.sheetDecalMesh.indices.clear();
        assets.sheetEffects[0] = c.sheetEffect ? sheetEffects[0].get() : nullptr;
        renderer().draws.clear();
        effects->DrawDecals(*device, frame, assets);
        EXPECT_EQ(Draws().size(), c.drawn ? 1u : 0u) << c.name;
    }
}

TEST_F(WorldEffectsDecalsTest, AMalformedSheetMeshCostsOnlyItsOwnDrawAndIsLoggedOnce)
{
    frame.sheetDecalMeshOn = true;
    frame.sheetDecalMesh = SheetMesh();
    frame.sheetDecalMesh.indices[4] = 9; // past the last vertex
    frame.decals = {Decal(0, 1)};
    testing::internal::CaptureStdout();
    effects->DrawDecals(*device, frame, assets);
    effects->DrawDecals(*device, frame, assets);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.rfind("OmbrixDravlinVRA: sheet decals not drawn (", 0), 0u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    ASSERT_EQ(Draws().size(), 2u) << "the decals of both frames";
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*decalTextures[0]));
}

} // namespace
