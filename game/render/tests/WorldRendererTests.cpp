#include "framework/graphics/SamplerState.h"
#include "framework/graphics/TextureAddressMode.h"
#include "game/render/ProceduralMaterial.h"
#include "game/render/tests/WorldRendererFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using GameRenderTest::Contains;
using GameRenderTest::DrawState;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedModelEXT;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using OmbrixDravlin::Game::SceneModel;
using OmbrixDravlin::Game::WorldRenderer;

constexpr int kClockwise = 1;
constexpr int kCounterClockwise = 2;

class WorldRendererTest : public GameRenderTest::WorldRendererFixture {
protected:
    // Culling changes and draws in the order the renderer received them: "cw", "ccw", "draw";
    // a culling applied again unchanged is not a change.
    std::vector<std::string> CullTimeline()
    {
        std::vector<std::string> timeline;
        std::string culling;
        for (const std::string& call : renderer().calls) {
            if (call.rfind("ApplyRasterizerState ", 0) == 0) {
                const std::string now = call[21] == '1' ? "cw" : call[21] == '2' ? "ccw" : "none";
                if (now != culling)
                    timeline.push_back(now);
                culling = now;
            } else if (call.rfind("DrawIndexedPrimitivesEx", 0) == 0) {
                timeline.push_back("draw");
            }
        }
        return timeline;
    }
};

TEST_F(WorldRendererTest, NoWorldDrawsNothingAndChangesNoState)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    frame.models.push_back(Instance(model));
    frame.effectsOn = true;
    frame.fogStart = 3;
    frame.hasWorld = false;
    WorldRenderer world;
    renderer().clearCalls();
    bool afterTerrainRan = false;
    world.Draw(*device, frame, assets, [&](auto&) { afterTerrainRan = true; });
    EXPECT_TRUE(renderer().calls.empty());
    EXPECT_TRUE(renderer().draws.empty());
    EXPECT_FALSE(afterTerrainRan);
    EXPECT_FALSE(terrainEffect->getFogEnabledProperty());
    EXPECT_EQ(terrainEffect->getFogStartProperty(), 0.0f);
    EXPECT_EQ(world.ModelsDrawn(), 0u);
}

TEST_F(WorldRendererTest, FogReachesEveryEffectButTheSky)
{
    for (const bool effectsOn : {true, false}) {
        SCOPED_TRACE(effectsOn);
        std::vector<Microsoft::Xna::Framework::Graphics::IEffectFog*> fogged = {
            terrainEffect.get(), grass.get(), cubes.get(), models.get()};
        for (const auto& sheet : sheets)
            fogged.push_back(sheet.get());
        for (auto* effect : fogged) {
            effect->setFogEnabledProperty(!effectsOn);
            effect->setFogColorProperty(Vector3(0.9f, 0.9f, 0.9f));
            effect->setFogStartProperty(1);
            effect->setFogEndProperty(2);
        }
        frame.effectsOn = effectsOn;
        frame.fogColour = Vector3(0.25f, 0.5f, 0.75f);
        frame.fogStart = 40;
        frame.fogEnd = 160;
        WorldRenderer world;
        world.ApplyFog(frame, assets);
        for (auto* effect : fogged) {
            EXPECT_EQ(effect->getFogEnabledProperty(), effectsOn);
            // Without effects the fog values are left as they were.
            EXPECT_EQ(effect->getFogColorProperty(), effectsOn ? frame.fogColour : Vector3(0.9f, 0.9f, 0.9f));
            EXPECT_EQ(effect->getFogStartProperty(), effectsOn ? 40.0f : 1.0f);
            EXPECT_EQ(effect->getFogEndProperty(), effectsOn ? 160.0f : 2.0f);
        }
        EXPECT_FALSE(sky->getFogEnabledProperty());
    }
}

TEST_F(WorldRendererTest, MissingEffectsSkipTheirDrawsAndNullSheetsAreNotFogged)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    frame.models.push_back(Instance(model));
    assets.sheetEffects[2] = nullptr;
    frame.effectsOn = true;
    WorldRenderer world;
    struct Case {
        const char* name;
        std::function<void()> remove;
        std::size_t draws;
    };
    // The sky quad and the model part otherwise.
    for (const Case& c : {Case{"sky", [&] { assets.skyEffect = nullptr; }, 1u},
             Case{"models", [&] { assets.modelEffect = nullptr; }, 0u},
             Case{"terrain effect", [&] { assets.terrainEffect = nullptr; }, 0u}}) {
        SCOPED_TRACE(c.name);
        renderer().draws.clear();
        c.remove();
        const std::string log = DrawQuietly(world);
        EXPECT_EQ(renderer().draws.size(), c.draws);
        EXPECT_EQ(log, "");
    }
}

TEST_F(WorldRendererTest, TheSkyIsDrawnFirstWithWrappingSamplerAndTheFramesCamera)
{
    sky->setWorldProperty(Matrix::CreateTranslation(5, 5, 5));
    WorldRenderer world;
    DrawQuietly(world);
    ASSERT_EQ(renderer().draws.size(), 1u);
    const auto& draw = renderer().draws[0];
    EXPECT_EQ(draw.primitiveCount, 2);
    EXPECT_EQ(sky->getWorldProperty(), Matrix::getIdentityProperty());
    EXPECT_EQ(sky->getViewProperty(), frame.view);
    EXPECT_EQ(sky->getProjectionProperty(), frame.projection);
    const auto& sampler = device->getSamplerStatesProperty()[0];
    EXPECT_EQ(sampler.getAddressUProperty(), Microsoft::Xna::Framework::Graphics::TextureAddressMode::Wrap);
    EXPECT_EQ(sampler.getFilterProperty(), Microsoft::Xna::Framework::Graphics::TextureFilter::Linear);
    // Billboards follow with non-premultiplied blending.
    EXPECT_EQ(StateNow().blend, "NonPremultiplied");
}

TEST_F(WorldRendererTest, ModelsOutsideTheViewAreCulledAndCountedUnlessNeverCulled)
{
    SkinnedModelEXT& model = MakeModel({"body", "head"}, 3);
    SceneModel ahead = Instance(model);
    SceneModel behind = Instance(model);
    behind.cullCentre = Vector3(0, 0, 10);
    SceneModel behindNeverCulled = behind;
    behindNeverCulled.cullRadius = -1;
    SceneModel aheadUncounted = ahead;
    aheadUncounted.counted = false;
    SceneModel empty;
    empty.cullCentre = Vector3(0, 0, 10);
    empty.cullRadius = 1;
    // A sphere reaching back into the view is drawn.
    SceneModel straddling = behind;
    straddling.cullRadius = 12;
    frame.models = {ahead, behind, behindNeverCulled, empty};
    frame.objectModels = {aheadUncounted, straddling};
    assets.skyEffect = nullptr;
    WorldRenderer world;
    DrawQuietly(world);
    EXPECT_EQ(world.ModelsCulled(), 1u);
    EXPECT_EQ(world.ModelsDrawn(), 3u);
    EXPECT_EQ(world.ModelTriangles(), 3u * 2u * 3u);
    EXPECT_EQ(renderer().draws.size(), 4u * 2u);

    DrawQuietly(world);
    EXPECT_EQ(world.ModelsCulled(), 2u) << "the counters add up until the game resets them";
    world.ResetModelCounters();
    EXPECT_EQ(world.ModelsDrawn(), 0u);
    EXPECT_EQ(world.ModelTriangles(), 0u);
    EXPECT_EQ(world.ModelsCulled(), 0u);
}

TEST_F(WorldRendererTest, HiddenPartsAreNeitherDrawnNorCounted)
{
    SkinnedModelEXT& saw = MakeModel({"saw_upper_0", "saw_upper_1", "saw_upper_2", "hull_rd_1020ff", "deck"}, 2);
    SceneModel instance = Instance(saw);
    instance.sawPhase = 0.2f;
    instance.hideBlueTagged = true;
    frame.models = {instance};
    assets.skyEffect = nullptr;
    WorldRenderer world;
    DrawQuietly(world);
    EXPECT_EQ(renderer().draws.size(), 2u) << "saw_upper_1 and deck";
    EXPECT_EQ(world.ModelTriangles(), 4u);
}

TEST_F(WorldRendererTest, RasterizerIsResetAtTheFirstVehicleAndAfterAddedObjects)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    SceneModel clockwise = Instance(model);
    clockwise.cullMode = 1;
    struct Case {
        int models;
        int firstVehicle;
        bool objectModelsAdded;
        std::vector<std::string> timeline;
    };
    // Every model culls clockwise faces; one object model follows the list.
    const std::vector<Case> cases = {
        {2, -1, false, {"cw", "draw", "draw", "draw", "ccw"}},
        {2, 1, false, {"cw", "draw", "ccw", "cw", "draw", "draw", "ccw"}},
        {2, 2, false, {"cw", "draw", "draw", "ccw", "cw", "draw", "ccw"}},
        {2, 0, false, {"cw", "draw", "draw", "draw", "ccw"}},
        {2, -1, true, {"cw", "draw", "draw", "draw", "ccw"}},
    };
    assets.skyEffect = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.models) + " models, first vehicle " + std::to_string(c.firstVehicle));
        frame.models.assign(static_cast<std::size_t>(c.models), clockwise);
        frame.firstVehicleModel = c.firstVehicle;
        frame.objectModels = {clockwise};
        frame.objectModelsAdded = c.objectModelsAdded;
        device->setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullCounterClockwise);
        renderer().clearCalls();
        WorldRenderer world;
        DrawQuietly(world);
        EXPECT_EQ(CullTimeline(), c.timeline);
    }
}

TEST_F(WorldRendererTest, ObjectModelsAddedResetsBeforeTheLateModels)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    SceneModel clockwise = Instance(model);
    clockwise.cullMode = 1;
    SceneModel culledLate = Instance(model);
    culledLate.cullCentre = Vector3(0, 0, 50);
    assets.skyEffect = nullptr;
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added);
        frame.objectModels = {clockwise};
        frame.objectModelsAdded = added;
        frame.lateModels = {clockwise};
        device->setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullCounterClockwise);
        renderer().clearCalls();
        WorldRenderer world;
        DrawQuietly(world);
        const std::vector<std::string> expected = added
            ? std::vector<std::string>{"cw", "draw", "ccw", "cw", "draw", "ccw"}
            : std::vector<std::string>{"cw", "draw", "draw", "ccw"};
        EXPECT_EQ(CullTimeline(), expected);
    }
}

TEST_F(WorldRendererTest, TranslucentAndTintedModelsGetTheirStatesAndTheEffectIsPutBack)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    SceneModel glass = Instance(model);
    glass.translucent = true;
    glass.alpha = 0.4f;
    glass.tinted = true;
    glass.tint = Vector3(0.2f, 0.3f, 0.4f);
    glass.world = Matrix::CreateTranslation(1, 2, -10);
    SceneModel plain = Instance(model);
    plain.cullMode = 1;
    frame.models = {glass, plain};
    assets.skyEffect = nullptr;
    models->setSpecularColorProperty(Vector3(0.5f, 0.5f, 0.5f));
    float alphaAtDraw = -1;
    Vector3 diffuseAtDraw;
    Vector3 specularAtDraw;
    renderer().duringDraw = [&] {
        states.push_back(StateNow());
        if (states.size() == 1) {
            alphaAtDraw = models->getAlphaProperty();
            diffuseAtDraw = models->getDiffuseColorProperty();
            specularAtDraw = models->getSpecularColorProperty();
        }
    };
    WorldRenderer world;
    DrawQuietly(world);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].blend, "AlphaBlend");
    EXPECT_EQ(states[0].depth, "DepthRead");
    EXPECT_EQ(states[0].cull, kCounterClockwise);
    EXPECT_EQ(states[1].blend, "Opaque");
    EXPECT_EQ(states[1].depth, "Default");
    EXPECT_EQ(states[1].cull, kClockwise);
    EXPECT_EQ(alphaAtDraw, 0.4f);
    EXPECT_EQ(diffuseAtDraw, glass.tint);
    EXPECT_EQ(specularAtDraw, Vector3(0, 0, 0));
    EXPECT_EQ(models->getAlphaProperty(), 1.0f);
    EXPECT_EQ(models->getDiffuseColorProperty(), Vector3(1, 1, 1));
    EXPECT_EQ(models->getSpecularColorProperty(), Vector3(1, 1, 1));
    EXPECT_EQ(models->getWorldProperty(), plain.world);
}

TEST_F(WorldRendererTest, NullPartTexturesFallBackToThePartsOwn)
{
    SkinnedModelEXT& model = MakeModel({"a", "b", "c"});
    Texture2D replacement(*device, 1, 1);
    SceneModel instance = Instance(model);
    instance.partTextures = {nullptr, &replacement};
    frame.models = {instance};
    assets.skyEffect = nullptr;
    std::vector<Texture2D*> bound;
    renderer().duringDraw = [&] { bound.push_back(models->getTextureProperty()); };
    WorldRenderer world;
    DrawQuietly(world);
    const std::vector<Texture2D*> expected = {model.Parts[0].Texture, &replacement, model.Parts[2].Texture};
    EXPECT_EQ(bound, expected);
}

TEST_F(WorldRendererTest, SelectionOverlayIsATranslucentRedLayerThatLeavesTheEffectAsItWas)
{
    SkinnedModelEXT& model = MakeModel({"body", "saw_upper_2"});
    SceneModel selected = Instance(model);
    selected.selected = true;
    selected.sawPhase = 0.0f;
    frame.models = {selected};
    assets.skyEffect = nullptr;
    models->setEmissiveColorProperty(Vector3(0.1f, 0.1f, 0.1f));
    models->setDiffuseColorProperty(Vector3(0.8f, 0.8f, 0.8f));
    std::vector<Vector3> emissive;
    std::vector<float> alpha;
    renderer().duringDraw = [&] {
        states.push_back(StateNow());
        emissive.push_back(models->getEmissiveColorProperty());
        alpha.push_back(models->getAlphaProperty());
    };
    WorldRenderer world;
    DrawQuietly(world);
    ASSERT_EQ(states.size(), 2u) << "the body, then its overlay; the saw blade is hidden in both";
    EXPECT_EQ(states[1].blend, "NonPremultiplied");
    EXPECT_EQ(states[1].depth, "DepthRead");
    EXPECT_EQ(states[1].depthBias, 0.0f) << "the stock path draws the overlay without bias";
    EXPECT_EQ(emissive[1], Vector3(1, 0, 0));
    EXPECT_EQ(alpha[1], 0.35f);
    const Texture2D* white = models->getTextureProperty();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getWidthProperty(), 1);
    EXPECT_EQ(models->getEmissiveColorProperty(), Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(models->getDiffuseColorProperty(), Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(models->getAlphaProperty(), 1.0f);
    EXPECT_EQ(StateNow().depth, "Default");
}

TEST_F(WorldRendererTest, ShadedModelsUseTheModelProgramAndTheirSelectionIsPulledForward)
{
    SkinnedModelEXT& model = MakeModel({"a", "b"}, 2);
    Texture2D replacement(*device, 1, 1);
    std::vector<OmbrixDravlin::Game::ProceduralMaterial> materials(1);
    materials[0].hasColour = true;
    materials[0].layerCount = 1;
    SceneModel instance = Instance(model);
    instance.selected = true;
    instance.cullMode = 1;
    instance.partTextures = {&replacement};
    instance.partMaterials = &materials;
    frame.models = {instance};
    frame.sceneShadersOn = true;
    frame.shadowsOn = true;
    assets.skyEffect = nullptr;
    WorldRenderer world;
    DrawQuietly(world);
    ASSERT_TRUE(world.SceneShadersReady());
    ASSERT_TRUE(world.ModelShaders());
    ASSERT_EQ(states.size(), 4u) << "two shaded parts, two overlay parts";
    EXPECT_EQ(states[1].depthBias, 0.0f);
    EXPECT_EQ(states[2].depthBias, -0.00002f);
    EXPECT_EQ(states[2].slopeBias, -1.0f);
    EXPECT_EQ(states[2].cull, kClockwise) << "the bias goes on a copy of the model's state";
    EXPECT_EQ(StateNow().depthBias, 0.0f);
    EXPECT_EQ(StateNow().cull, kCounterClockwise);
    EXPECT_EQ(world.ModelTriangles(), 4u) << "the overlay is not counted";

    const auto* modelProgram = world.Scene().Model()->GetEffectRendererPtr();
    const auto& draws = renderer().draws;
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].params.shaderProgram, modelProgram);
    EXPECT_EQ(draws[1].params.shaderProgram, modelProgram);
    EXPECT_EQ(draws[2].params.shaderProgram, nullptr) << "the overlay is drawn by the stock effect";
    const GameRenderTest::RecordedProgram& program = RecordOf(*world.Scene().Model());
    EXPECT_EQ(program.textures.at(0), model.Parts[1].Texture->GetTextureRendererInternal().get())
        << "the last part's own texture";
    EXPECT_EQ(program.Uniform("uMatInfo"), (std::vector<float>{0, 0, 0, 0})) << "part b has no material";
    EXPECT_EQ(models->getWorldProperty(), instance.world) << "the overlay's stock effect is loaded for the model";
}

TEST_F(WorldRendererTest, SceneProgramsAreDecidedAnewEachTerrainPass)
{
    struct Case {
        bool sceneShaders;
        bool shadows;
        bool pointLights;
        bool ready;
        bool modelShaders;
    };
    WorldRenderer world;
    EXPECT_FALSE(world.ModelShaders());
    for (const Case& c : {Case{true, false, false, true, false}, Case{false, true, false, true, true},
             Case{false, false, true, true, true}, Case{false, false, false, false, false}}) {
        frame.sceneShadersOn = c.sceneShaders;
        frame.shadowsOn = c.shadows;
        frame.pointLightsOn = c.pointLights;
        DrawQuietly(world);
        EXPECT_EQ(world.SceneShadersReady(), c.ready);
        EXPECT_EQ(world.ModelShaders(), c.modelShaders);
    }
}

TEST_F(WorldRendererTest, AModelThatCannotBeAnimatedIsSkippedAndReportedOnce)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    SceneModel unknownClip = Instance(model);
    unknownClip.clip = "dance";
    SceneModel badTime = Instance(model);
    badTime.clipTime = std::numeric_limits<double>::quiet_NaN();
    SceneModel fine = Instance(model);
    frame.models = {unknownClip, badTime, fine};
    assets.skyEffect = nullptr;
    WorldRenderer world;
    const std::string first = DrawQuietly(world);
    const std::string second = DrawQuietly(world);
    EXPECT_EQ(renderer().draws.size(), 2u);
    EXPECT_EQ(world.ModelsDrawn(), 2u);
    EXPECT_TRUE(first.rfind("OmbrixDravlinVRA: a model not drawn (", 0) == 0) << first;
    EXPECT_TRUE(Contains(first, "dance")) << first;
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1);
    EXPECT_EQ(second, "");
}

TEST_F(WorldRendererTest, ADegenerateCameraSkipsWhatItCannotDrawAndReportsOnce)
{
    SkinnedModelEXT& model = MakeModel({"body"});
    frame.models = {Instance(model)};
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // A minimised window: the backdrop has no shape, the rest of the world is still drawn.
    frame.aspectRatio = nan;
    WorldRenderer world;
    const std::string skyLog = DrawQuietly(world);
    EXPECT_EQ(renderer().draws.size(), 1u) << "the model only";
    EXPECT_TRUE(skyLog.rfind("OmbrixDravlinVRA: no sky backdrop", 0) == 0) << skyLog;
    EXPECT_EQ(DrawQuietly(world), "");

    // Matrices that are not finite draw nothing at all.
    frame.projection.M11 = nan;
    renderer().draws.clear();
    bool afterTerrainRan = false;
    testing::internal::CaptureStdout();
    world.Draw(*device, frame, assets, [&](auto&) { afterTerrainRan = true; });
    const std::string cameraLog = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(renderer().draws.empty());
    EXPECT_FALSE(afterTerrainRan);
    EXPECT_TRUE(cameraLog.rfind("OmbrixDravlinVRA: world not drawn", 0) == 0) << cameraLog;
    EXPECT_EQ(DrawQuietly(world), "");
}

TEST_F(WorldRendererTest, AfterTerrainRunsOnceWithTheDeviceAndOnlyWithATerrainPass)
{
    struct Case {
        bool drawTerrain;
        bool withTerrain;
        int runs;
    };
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        frame.drawTerrain = c.drawTerrain;
        assets.terrain = c.withTerrain ? terrain.get() : nullptr;
        int runs = 0;
        WorldRenderer world;
        testing::internal::CaptureStdout();
        world.Draw(*device, frame, assets, [&](Microsoft::Xna::Framework::Graphics::GraphicsDevice& given) {
            EXPECT_EQ(&given, device.get());
            ++runs;
        });
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(runs, c.runs);
    }
}

TEST_F(WorldRendererTest, ReliefTimingIsWrittenOnlyWhenAskedFor)
{
    WorldRenderer world;
    EXPECT_EQ(DrawQuietly(world), "");
    frame.reliefTiming = true;
    const std::string log = DrawQuietly(world);
    EXPECT_TRUE(log.rfind("OmbrixDravlinVRA: relief: 0 chunk(s), 0 triangles built in ", 0) == 0) << log;
    EXPECT_TRUE(log.size() > 4 && log.substr(log.size() - 5) == " ms.\n") << log;
}

TEST_F(WorldRendererTest, TerrainPassDrawsOpaqueTerrainModelsThenWaterWithTheChosenPrograms)
{
    world->setBlock(1, 1, 1, OmbrixDravlin::Worlds::Block::ofType(1));
    world->setBlock(3, 1, 1, OmbrixDravlin::Worlds::Block::ofType(96));
    terrain = std::make_unique<OmbrixDravlin::Game::TerrainRenderer>(*device, *world, atlas, coverage, false,
        std::vector<std::uint16_t>{}, nullptr, true, nullptr);
    terrain->Update(*device, 1, true);
    assets.terrain = terrain.get();
    assets.skyEffect = nullptr;
    // Tells the model's draw apart from the terrain's.
    constexpr int kModelTriangles = 7;
    SkinnedModelEXT& model = MakeModel({"body"}, kModelTriangles);
    frame.models = {Instance(model)};

    struct Case {
        bool shaders;
        std::vector<std::string> timeline;
    };
    for (const Case& c : {Case{false, {"stock", "model", "stock", "after terrain"}},
             Case{true, {"terrain", "model", "water", "after terrain"}}}) {
        SCOPED_TRACE(c.shaders);
        frame.sceneShadersOn = c.shaders;
        frame.surfaceShadersOn = c.shaders;
        WorldRenderer world;
        renderer().draws.clear();
        std::size_t drawsBeforeHook = 0;
        testing::internal::CaptureStdout();
        world.Draw(*device, frame, assets, [&](auto&) { drawsBeforeHook = renderer().draws.size(); });
        testing::internal::GetCapturedStdout();
        std::vector<std::string> timeline;
        for (const auto& draw : renderer().draws) {
            const auto* program = draw.params.shaderProgram;
            if (draw.primitiveCount == kModelTriangles)
                timeline.push_back("model");
            else if (program != nullptr && program == world.Scene().Terrain()->GetEffectRendererPtr())
                timeline.push_back("terrain");
            else if (program != nullptr && world.Surface().Water() != nullptr &&
                program == world.Surface().Water()->GetEffectRendererPtr())
                timeline.push_back("water");
            else
                timeline.push_back(program == nullptr ? "stock" : "other program");
        }
        if (drawsBeforeHook == renderer().draws.size())
            timeline.push_back("after terrain");
        EXPECT_EQ(timeline, c.timeline);
    }
}

} // namespace

namespace {

// Quads of a batch; each kind of draw gets its own count so the timeline
// can tell them apart.
std::vector<OmbrixDravlin::Game::SceneQuad> Quads(int count, const Vector3& at)
{
    OmbrixDravlin::Game::SceneQuad quad;
    quad.position = at;
    quad.size = Microsoft::Xna::Framework::Vector2(1.0f, 1.0f);
    quad.right = Vector3(1, 0, 0);
    quad.up = Vector3(0, 1, 0);
    quad.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    return std::vector<OmbrixDravlin::Game::SceneQuad>(static_cast<std::size_t>(count), quad);
}

TEST_F(WorldRendererTest, TheWorldPassDrawsItsEffectsBetweenTheTerrainSteps)
{
    assets.skyEffect = nullptr;
    Texture2D decalTexture(*device, 2, 2);
    SkinnedModelEXT& early = MakeModel({"body"}, 7);
    SkinnedModelEXT& late = MakeModel({"body"}, 5);
    frame.models = {Instance(early)};
    frame.lateModels = {Instance(late)};
    OmbrixDravlin::Game::SceneCube cube;
    cube.centre = Vector3(0, 0, -5);
    cube.size = Vector3(1, 1, 1);
    for (auto& face : cube.faces)
        face.visible = true;
    frame.cubes = {cube};
    frame.decals = {OmbrixDravlin::Game::SceneDecal{&decalTexture, Quads(3, Vector3(0, 0, -4))}};
    frame.billboardBatches = {OmbrixDravlin::Game::SceneBillboardBatch{0, 1.0f, Quads(2, Vector3(0, 0, -6))}};
    frame.particleBatches = {OmbrixDravlin::Game::SceneBillboardBatch{0, 1.0f, Quads(4, Vector3(0, 0, -6))}};
    frame.blobShadows = {OmbrixDravlin::Game::SceneBlobShadow{Vector3(0, 0, -5), 1.0f, 0.5f}};

    struct Case {
        bool effectsOn;
        std::vector<int> triangles;
    };
    // Blob shadows (1 quad) and particles only with effects on.
    for (const Case& c : {Case{true, {2, 12, 7, 6, 5, 4, 8}}, Case{false, {12, 7, 6, 5, 4}}}) {
        SCOPED_TRACE(c.effectsOn);
        frame.effectsOn = c.effectsOn;
        WorldRenderer world;
        renderer().draws.clear();
        DrawQuietly(world);
        std::vector<int> triangles;
        for (const auto& draw : renderer().draws)
            triangles.push_back(draw.primitiveCount);
        EXPECT_EQ(triangles, c.triangles);
        // The decal effect exists once decals were drawn, and takes the frame's fog from then on.
        ASSERT_NE(world.Effects().DecalEffectIfMade(), nullptr);
        frame.fogStart = 3.0f;
        DrawQuietly(world);
        EXPECT_EQ(world.Effects().DecalEffectIfMade()->getFogEnabledProperty(), c.effectsOn);
        if (c.effectsOn) {
            EXPECT_EQ(world.Effects().DecalEffectIfMade()->getFogStartProperty(), 3.0f);
        }
    }
}

} // namespace
