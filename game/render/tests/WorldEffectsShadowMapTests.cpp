#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/VertexBuffer.h"
#include "game/render/ShadowMapPass.h"
#include "game/render/tests/WorldEffectsFixture.h"
#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedModelEXT;
using OmbrixDravlin::Game::SceneBillboardBatch;
using OmbrixDravlin::Game::SceneCube;
using OmbrixDravlin::Game::SceneModel;
using OmbrixDravlin::Game::SceneShaders;
using OmbrixDravlin::Game::ShadowMapPass;

class WorldEffectsShadowMapTest : public GameRenderTest::WorldEffectsFixture {
protected:
    void SetUp() override
    {
        WorldEffectsFixture::SetUp();
        frame.shadowsOn = true;
        modelEffect = std::make_unique<SkinnedEffect>(*device);
        assets.modelEffect = modelEffect.get();
        model = OneBoneModel({"hull", "hull_rd_1020ff"});
    }

    void TearDown() override
    {
        effects.reset();
        shaders.reset();
        terrain.reset();
        terrainEffect.reset();
        model = SkinnedModelEXT();
        modelEffect.reset();
        WorldEffectsFixture::TearDown();
    }

    SkinnedModelEXT OneBoneModel(const std::vector<std::string>& parts)
    {
        SkinnedModelEXT made;
        made.BoneCount = 1;
        made.SkeletonHierarchy = {-1};
        made.BindPose = {Matrix::getIdentityProperty()};
        made.InverseBindPose = {Matrix::getIdentityProperty()};
        made.Clips["idle"] = Microsoft::Xna::Framework::Graphics::AnimationClipEXT();
        for (const std::string& name : parts) {
            auto vertices = std::make_unique<Microsoft::Xna::Framework::Graphics::VertexBuffer>(*device, 3);
            auto indices = std::make_unique<Microsoft::Xna::Framework::Graphics::IndexBuffer>(*device, 3);
            auto part = std::make_unique<Microsoft::Xna::Framework::Graphics::ModelMeshPart>(
                vertices.get(), indices.get(), 3, 1, 0, 0);
            made.AddPartEXT(name, std::move(vertices), std::move(indices), std::move(part),
                Microsoft::Xna::Framework::Graphics::Texture2D());
        }
        return made;
    }

    SceneModel At(const Vector3& position)
    {
        SceneModel instance;
        instance.model = &model;
        instance.clip = "idle";
        instance.world = Matrix::CreateTranslation(position);
        instance.hideBlueTagged = true;
        return instance;
    }

    void UseTerrain()
    {
        terrain = std::make_unique<OmbrixDravlin::Game::TerrainRenderer>(*device, world, atlas, coverage, false,
            std::vector<std::uint16_t>{}, nullptr, false, nullptr);
        tiles = std::make_unique<Texture2D>(*device, 4, 4);
        terrainEffect = TexturedEffect(tiles.get());
        assets.terrain = terrain.get();
        assets.terrainEffect = terrainEffect.get();
        frame.drawTerrain = true;
    }

    void Render()
    {
        renderer().clearCalls();
        renderer().draws.clear();
        testing::internal::CaptureStdout();
        try {
            effects->RenderShadowMap(*device, frame, assets, *shaders, bones);
        } catch (...) {
            log = testing::internal::GetCapturedStdout();
            throw;
        }
        log = testing::internal::GetCapturedStdout();
    }

    // How many cascades opened in the last Render.
    int CascadesDrawn() const
    {
        int opened = 0;
        for (const std::string& event : Timeline())
            opened += event == "target 1" ? 1 : 0;
        return opened;
    }

    // The draws of `program` in each cascade of the last Render.
    std::vector<int> DrawsPerCascade(const ShaderEffect* program) const
    {
        std::vector<int> counts;
        std::size_t draw = 0;
        for (const std::string& call : renderer_->calls) {
            if (call.rfind("SetRenderTargets 1", 0) == 0)
                counts.push_back(0);
            else if (call.rfind("Draw", 0) == 0 && Draws()[draw++].params.shaderProgram == ProgramOf(program))
                ++counts.back();
        }
        return counts;
    }

    std::unique_ptr<SkinnedEffect> modelEffect;
    SkinnedModelEXT model;
    OmbrixDravlin::Worlds::World world{1};
    OmbrixDravlin::Game::TileAtlas atlas;
    OmbrixDravlin::Game::TileCoverageTable coverage = OmbrixDravlin::Game::TileCoverageTable(441, 0);
    std::unique_ptr<OmbrixDravlin::Game::TerrainRenderer> terrain;
    std::unique_ptr<Texture2D> tiles;
    std::unique_ptr<BasicEffect> terrainEffect;
    std::vector<Matrix> bones;
    std::string log;
};

TEST_F(WorldEffectsShadowMapTest, TheFarCascadeIsRedrawnEveryThirdFrameAndOnEveryCameraCut)
{
    struct Step {
        bool cut;
        int cascades;
        std::uint32_t counterAfter;
    };
    const Step steps[] = {{false, 2, 1}, {false, 1, 2}, {false, 1, 3}, {false, 2, 4}, {false, 1, 5}, {true, 2, 5},
        {false, 1, 6}, {false, 2, 7}};
    int frameNumber = 0;
    for (const Step& step : steps) {
        frame.shadowCameraCut = step.cut;
        Render();
        EXPECT_EQ(CascadesDrawn(), step.cascades) << "frame " << frameNumber;
        EXPECT_EQ(effects->ShadowMap().FrameCounter(), step.counterAfter) << "frame " << frameNumber;
        EXPECT_TRUE(shaders->ShadowMapsValid()) << "frame " << frameNumber;
        ++frameNumber;
    }
}

TEST_F(WorldEffectsShadowMapTest, AFrameWithoutShadowsInvalidatesTheMapsSoTheNextDrawsBoth)
{
    for (const char* off : {"shadowsOn", "hasWorld"}) {
        effects = std::make_unique<OmbrixDravlin::Game::WorldEffects>();
        shaders = std::make_unique<SceneShaders>();
        frame.shadowsOn = true;
        frame.hasWorld = true;
        Render();
        ASSERT_TRUE(shaders->ShadowMapsValid());
        (std::string(off) == "shadowsOn" ? frame.shadowsOn : frame.hasWorld) = false;
        Render();
        EXPECT_TRUE(renderer().calls.empty()) << off;
        EXPECT_FALSE(shaders->ShadowMapsValid()) << off;
        EXPECT_FALSE(shaders->FarCascadeDrawn()) << off;

        frame.shadowsOn = true;
        frame.hasWorld = true;
        const std::uint32_t counter = effects->ShadowMap().FrameCounter();
        ASSERT_NE(counter % 3, 0u) << "a frame that would skip the far map on schedule";
        Render();
        EXPECT_EQ(CascadesDrawn(), 2) << off;
        EXPECT_TRUE(shaders->ShadowMapsValid()) << off;
    }
}

TEST_F(WorldEffectsShadowMapTest, WithoutTheSceneProgramsNothingIsDrawnAndTheMapsAreInvalid)
{
    script.errorFor = [](const std::string&) { return std::string("broken"); };
    Render();
    EXPECT_EQ(log.rfind("OmbrixDravlinVRA: 3D effects: ", 0), 0u) << log;
    EXPECT_EQ(CascadesDrawn(), 0);
    EXPECT_TRUE(Draws().empty());
    EXPECT_FALSE(shaders->ShadowMapsValid());
}

TEST_F(WorldEffectsShadowMapTest, CastersDrawBothFacesAndThePassEndsOnTheBackBufferCullingCounterClockwise)
{
    device->setBlendStateProperty(Microsoft::Xna::Framework::Graphics::BlendState::AlphaBlend);
    frame.models = {At(Vector3(1, 0, 0))};
    Render();
    EXPECT_EQ(Timeline(), (std::vector<std::string>{
                              "target 1", "draw Opaque Default None", // near
                              "target 1", "draw Opaque Default None", // far
                              "target 0", "end Opaque Default CounterClockwise",
                          }));
}

TEST_F(WorldEffectsShadowMapTest, AMapThatCannotBeMadeStopsThePassQuietly)
{
    renderer().renderTargetFormatClasses[0] = 2; // Color: not renderable
    frame.models = {At(Vector3())};
    Render();
    EXPECT_EQ(log.rfind("OmbrixDravlinVRA: 3D effects: no shadow map (", 0), 0u) << log;
    EXPECT_EQ(CascadesDrawn(), 0);
    EXPECT_TRUE(Draws().empty());
    EXPECT_FALSE(shaders->ShadowMapsValid());
    EXPECT_EQ(Timeline().back(), "end Opaque Default CounterClockwise");
}

TEST_F(WorldEffectsShadowMapTest, ModelsCastIntoEachCascadeOnlyWithinItsReach)
{
    struct Case {
        float distance;
        std::vector<int> drawsPerCascade;
    };
    for (const Case& c : {Case{0, {1, 1}}, Case{32, {1, 1}}, Case{32.01f, {0, 1}}, Case{110, {0, 1}},
             Case{110.01f, {0, 0}}}) {
        frame.shadowCameraCut = true; // both cascades every time
        frame.models = {At(Vector3(0, 0, c.distance))};
        Render();
        EXPECT_EQ(DrawsPerCascade(shaders->ShadowModel()), c.drawsPerCascade) << c.distance;
    }
}

TEST_F(WorldEffectsShadowMapTest, TheThreeModelListsCastButNotTranslucentEmptyOrUnplayableModels)
{
    SceneModel translucent = At(Vector3());
    translucent.translucent = true;
    SceneModel empty = At(Vector3());
    empty.model = nullptr;
    SceneModel unknownClip = At(Vector3());
    unknownClip.clip = "no such clip";
    SceneModel showsAll = At(Vector3());
    showsAll.hideBlueTagged = false;
    frame.models = {At(Vector3()), translucent, empty};
    frame.objectModels = {At(Vector3()), unknownClip};
    frame.lateModels = {showsAll};
    frame.editorStartModels = {At(Vector3())};
    frame.shadowCameraCut = true;
    ASSERT_NO_THROW(Render());
    // One part each for the plain models; both parts for the one that shows blue-tagged parts.
    EXPECT_EQ(DrawsPerCascade(shaders->ShadowModel()), (std::vector<int>{4, 4}));

    assets.modelEffect = nullptr;
    Render();
    EXPECT_EQ(DrawsPerCascade(shaders->ShadowModel()), (std::vector<int>{0, 0})) << "a frame without models";
}

TEST_F(WorldEffectsShadowMapTest, SpritesCastAsUprightQuadsFacingTheSunFromTexturedSheetsOnly)
{
    SceneBillboardBatch batch;
    batch.sheet = 2;
    batch.quads = {Quad(Vector3(5, 1, 5))};
    batch.quads[0].size = Microsoft::Xna::Framework::Vector2(2, 4);
    batch.quads[0].right = Vector3(0, 0, 1);
    batch.quads[0].rotation = 0.7f;
    SceneBillboardBatch untextured = batch;
    untextured.sheet = 3;
    sheetEffects[3]->setTextureProperty(nullptr);
    SceneBillboardBatch unknownSheet = batch;
    unknownSheet.sheet = 6;
    frame.billboardBatches = {batch, untextured, unknownSheet};
    frame.looseBillboards = {Quad(Vector3())};
    frame.shadowCameraCut = true;
    Render();

    EXPECT_EQ(DrawsPerCascade(shaders->ShadowCutout()), (std::vector<int>{2, 2}));
    EXPECT_EQ(RecordOf(*shaders->ShadowCutout()).textures.at(0), RendererOf(*sheetTextures[1]))
        << "the loose billboards cast last";
    const Vector3 axis = ShadowMapPass::SpriteAxis(SceneShaders::SunDirection());
    const auto& sprite = Draws()[0];
    ASSERT_EQ(VertexCount(sprite, 24), 4u);
    for (int v = 0; v < 4; ++v) {
        const Vector3 corner(VertexFloat(sprite, 24, v, 0), VertexFloat(sprite, 24, v, 1), VertexFloat(sprite, 24, v, 2));
        const Vector3 across = corner - Vector3(5, 1, 5);
        EXPECT_NEAR(std::abs(across.Y), 2.0f, 1e-5f) << "upright, half its height up or down";
        EXPECT_NEAR(std::abs(Vector3::Dot(across, axis)), 1.0f, 1e-5f) << "half its width along the sun's axis";
    }
}

TEST_F(WorldEffectsShadowMapTest, TheSpriteAxisIsHorizontalAndAcrossTheSunlight)
{
    struct Case {
        Vector3 sun;
        Vector3 axis;
    };
    for (const Case& c : {Case{Vector3(0, -1, 0), Vector3(1, 0, 0)}, Case{Vector3(0.0005f, -1, 0.0005f), Vector3(1, 0, 0)},
             Case{Vector3(0.6f, -0.8f, 0), Vector3(0, 0, 1)}, Case{Vector3(0, -0.6f, 0.8f), Vector3(-1, 0, 0)}}) {
        EXPECT_EQ(ShadowMapPass::SpriteAxis(c.sun), c.axis) << c.sun.X << " " << c.sun.Z;
    }
    const Vector3 sun = SceneShaders::SunDirection();
    const Vector3 axis = ShadowMapPass::SpriteAxis(sun);
    EXPECT_NEAR(axis.Length(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(axis, sun), 0.0f, 1e-6f);
}

TEST_F(WorldEffectsShadowMapTest, CubesCastWithTheSolidProgramOnlyAlongsideTheTerrain)
{
    SceneCube cube;
    cube.size = Vector3(1, 1, 1);
    for (auto& face : cube.faces)
        face.visible = true;
    frame.cubes = {cube};
    frame.shadowCameraCut = true;
    Render();
    EXPECT_EQ(DrawsPerCascade(shaders->ShadowSolid()), (std::vector<int>{0, 0})) << "no terrain";

    UseTerrain();
    Render();
    EXPECT_EQ(DrawsPerCascade(shaders->ShadowSolid()), (std::vector<int>{1, 1}));
    EXPECT_EQ(RecordOf(*shaders->ShadowCutout()).textures.at(0), RendererOf(*tiles));

    frame.drawTerrain = false;
    Render();
    EXPECT_EQ(DrawsPerCascade(shaders->ShadowSolid()), (std::vector<int>{0, 0})) << "terrain switched off";
}

} // namespace
