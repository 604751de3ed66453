#include "game/terrain/TerrainRenderer.h"

#include "framework/graphics/AlphaTestEffect.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "game/terrain/TerrainMeshUpload.h"
#include "game/terrain/TerrainVertexAttributes.h"
#include "game/terrain/tests/OneTriangleRelief.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::AlphaTestEffect;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::CompareFunction;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::PlateAxis;

constexpr std::uint16_t kPassStone = 1;
constexpr std::uint16_t kPassRelief = 9;
constexpr std::uint16_t kPassLeaves = 141;
constexpr std::uint16_t kPassGlass = 142;
constexpr std::uint16_t kPassGrassTop = 107;
constexpr std::uint16_t kPassWater = 96;
constexpr std::uint16_t kPassLava = 68;
constexpr std::uint16_t kPassCycling = 203;
constexpr std::uint16_t kPassBolt = 305;
constexpr std::uint16_t kPassWindGrass = 118;

// The basic effect's diffuse red tells its draws apart; the named programs
// write their own.
constexpr float kBasicMarker = 0.5f;

std::string StateOf(const GraphicsDevice& device)
{
    const BlendState& blend = device.getBlendStateProperty();
    const DepthStencilState& depth = device.getDepthStencilStateProperty();
    std::string text;
    if (blend.getColorSourceBlendProperty() == BlendState::NonPremultiplied.getColorSourceBlendProperty()
        && blend.getColorDestinationBlendProperty() == BlendState::NonPremultiplied.getColorDestinationBlendProperty()) {
        text = "non-premultiplied";
    } else if (blend.getColorDestinationBlendProperty() == BlendState::Opaque.getColorDestinationBlendProperty()) {
        text = "opaque";
    } else {
        text = "other blend";
    }
    text += depth.getDepthBufferEnableProperty() ? " test" : " no-test";
    text += depth.getDepthBufferWriteEnableProperty() ? " write" : " no-write";
    return text;
}

// Each part of a terrain is drawn once per pass; the log names each draw
// "mesh:effect", and hook calls in between as "hook(texture)".
class TerrainDrawPassTest : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        TerrainTest::WriteOneTriangleReliefFolder(scratch.path("").string(), {kPassRelief});
        ASSERT_EQ(table.Load(scratch.path("").string()), 1);
        coverage[kPassLeaves] = kCoverageCutout;
        coverage[kPassGlass] = kCoverageTransparent;
        basic = std::make_unique<BasicEffect>(*device);
        basic->setDiffuseColorProperty(Vector3(kBasicMarker, 1, 1));
        texture = std::make_unique<Texture2D>(*device, 4, 4);
        giTexture = std::make_unique<Texture2D>(*device, 4, 4);
        for (const char* name : {"terrain", "relief", "cutout", "lava", "water", "solid", "plain", "colour"}) {
            Program(name);
        }
    }

    void Set(int x, int y, int z, std::uint16_t type)
    {
        world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                        type == 0 ? Worlds::Block() : Worlds::Block::ofType(type));
    }

    // Every kind of part: opaque, cut-out, blended and grass chunk parts, all
    // five animated lists, and two relief regions (y 0..7 and y 8..9).
    void FillEveryKind()
    {
        Set(1, 1, 1, kPassStone);
        Set(3, 1, 1, kPassLeaves);
        Set(5, 1, 1, kPassGlass);
        Set(7, 1, 1, kPassGrassTop);
        Set(1, 4, 1, kPassWater);
        Set(3, 4, 1, kPassLava);
        Set(5, 4, 1, kPassCycling);
        Set(7, 4, 1, kPassBolt);
        Set(1, 4, 5, kPassWindGrass);
        Set(2, 6, 6, kPassRelief);
        Set(2, 9, 6, kPassRelief);
    }

    std::unique_ptr<TerrainRenderer> Build(bool bakeLight = false)
    {
        auto renderer = std::make_unique<TerrainRenderer>(*device, *world, atlas, coverage, false,
                                                          std::vector<std::uint16_t>{}, &table, bakeLight, nullptr);
        NameParts(*renderer);
        return renderer;
    }

    // Shows lightning: the first tick whose bolt frame is not blank.
    void ShowLightning(TerrainRenderer& renderer)
    {
        const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
        int tick = 1;
        while (registry.ResolveAnimationIcon(kPassBolt, tick) < 0) {
            ++tick;
        }
        renderer.Update(*device, tick, true);
        NameParts(renderer);
    }

    // The first relief region shows built relief meshes with the given
    // parts; the second stands for itself with flat parts of every kind.
    void ShowRelief(TerrainRenderer& renderer, bool lit, bool baked)
    {
        std::vector<ReliefChunk>& reliefs = renderer.Relief().Chunks();
        ASSERT_EQ(reliefs.size(), 2u);
        ReliefChunk& near = reliefs[0];
        near.near = true;
        near.meshes = std::make_unique<ReliefMeshes>();
        if (lit) {
            near.meshes->lit = UploadLitTexturedMeshParts(*device, Plate());
        }
        if (baked) {
            near.meshes->baked = UploadBakedLitTexturedMeshParts(*device, Plate());
        }
        near.giTexture.reset(giTexture.release());
        ReliefChunk& far = reliefs[1];
        far.flatGrass = UploadLitTexturedMeshParts(*device, Plate());
        far.flatCutout = UploadBakedLitTexturedMeshParts(*device, Plate());
        NameParts(renderer);
    }

    static VraEngine::Graphics::MeshData Plate()
    {
        MeshBuilder builder(kTerrainAttributes);
        builder.AddPlate(Vector3(0, 0, 0), 1, 1, PlateAxis::Y, {0, 0, 1, 1});
        return builder.Take();
    }

    void Name(const GpuMeshParts* parts, const std::string& name)
    {
        if (parts != nullptr) {
            for (const auto& part : *parts) {
                meshNames[part.GetVertexBuffer()->GetRendererInternal()] = name;
            }
        }
    }

    void NameParts(const TerrainRenderer& renderer)
    {
        for (const ChunkSlot& slot : renderer.Chunks()) {
            Name(slot.opaque.get(), "opaque");
            Name(slot.transparent.get(), "transparent");
            Name(slot.cutout.get(), "cutout");
            Name(slot.grass.get(), "grass");
        }
        Name(renderer.AnimatedMesh(), "animated");
        Name(renderer.WaterMesh(), "water");
        Name(renderer.LavaMesh(), "lava");
        Name(renderer.BlitzMesh(), "blitz");
        Name(renderer.WindMesh(), "wind");
        const std::vector<ReliefChunk>& reliefs = renderer.Relief().Chunks();
        for (std::size_t i = 0; i < reliefs.size(); ++i) {
            const std::string region = "relief" + std::to_string(i) + ".";
            Name(reliefs[i].flatOpaque.get(), region + "flatOpaque");
            Name(reliefs[i].flatGrass.get(), region + "flatGrass");
            Name(reliefs[i].flatCutout.get(), region + "flatCutout");
            if (reliefs[i].meshes) {
                Name(reliefs[i].meshes->lit.get(), region + "lit");
                Name(reliefs[i].meshes->baked.get(), region + "baked");
            }
        }
    }

    VraTest::TestEffect& Program(const std::string& name)
    {
        auto& program = programs[name];
        if (!program) {
            program = std::make_unique<VraTest::TestEffect>(*device);
            const float marker = static_cast<float>(programs.size() + 1);
            programNames[marker] = name;
            program->fill = [marker](VRA::Internal::Renderers::GpuDrawParams& params) {
                params.vertexColorEnabled = false;
                params.diffuseColor[0] = marker;
            };
        }
        return *program;
    }

    std::string EffectName(const VRA::Internal::Renderers::GpuDrawParams& params) const
    {
        if (params.alphaTestEnabled) {
            return "alphaTest";
        }
        if (params.diffuseColor[0] == kBasicMarker) {
            return "basic";
        }
        const auto found = programNames.find(params.diffuseColor[0]);
        return found == programNames.end() ? "unknown" : found->second;
    }

    // Moves the draws made since the last call into the log.
    void Collect()
    {
        const auto& draws = renderer().draws;
        for (; collected < draws.size(); ++collected) {
            const auto found = meshNames.find(draws[collected].vertices);
            log.push_back((found == meshNames.end() ? std::string("?") : found->second) + ":"
                          + EffectName(draws[collected].params));
        }
    }

    std::vector<std::string> TakeLog()
    {
        Collect();
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    void StartLog()
    {
        collected = renderer().draws.size();
        log.clear();
    }

    TerrainShading FullShading()
    {
        TerrainShading shading;
        shading.terrain = &Program("terrain");
        shading.relief = &Program("relief");
        shading.cutout = &Program("cutout");
        shading.lava = &Program("lava");
        shading.water = &Program("water");
        shading.reliefGi = [this](Texture2D* light, const Vector3& corner) {
            Collect();
            hookCorners.push_back(corner);
            log.push_back(std::string("hook(") + (light == nullptr ? "null" : "gi") + ")");
        };
        return shading;
    }

    WorldsTest::ScratchFolder scratch;
    TerrainReliefTable table;
    std::unique_ptr<Worlds::World> world = std::make_unique<Worlds::World>(1);
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    std::unique_ptr<BasicEffect> basic;
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Texture2D> giTexture;
    std::map<std::string, std::unique_ptr<VraTest::TestEffect>> programs;
    std::map<float, std::string> programNames;
    std::map<const VRA::Internal::Renderers::IVertexBufferRenderer*, std::string> meshNames;
    std::vector<std::string> log;
    std::vector<Vector3> hookCorners;
    std::size_t collected = 0;
};

using Log = std::vector<std::string>;

TEST_F(TerrainDrawPassTest, NullShadingDrawsWithBasicAndCutoutsWithTheOwnAlphaTest)
{
    FillEveryKind();
    const auto renderer = Build();
    ShowRelief(*renderer, true, true);
    StartLog();
    renderer->DrawOpaque(*device, *basic, nullptr);
    EXPECT_EQ(TakeLog(), (Log{"lava:basic", "opaque:basic", "relief0.lit:basic", "relief1.flatOpaque:basic",
                              "cutout:alphaTest", "relief0.baked:alphaTest", "relief1.flatCutout:alphaTest"}));
}

TEST_F(TerrainDrawPassTest, ShadingPicksEachProgramAndCallsTheHookAroundTheLitReliefs)
{
    struct Case {
        const char* name;
        bool bakeLight;
        Log expected;
    };
    const Case cases[] = {
        {"baked light",
         true,
         {"lava:lava", "opaque:terrain", "hook(gi)", "relief0.lit:relief", "relief1.flatOpaque:terrain", "hook(null)",
          "cutout:cutout", "relief0.baked:cutout", "relief1.flatCutout:cutout"}},
        // Without the colour stream the terrain program is not used, the relief one still is.
        {"no baked light",
         false,
         {"lava:lava", "opaque:basic", "hook(gi)", "relief0.lit:relief", "relief1.flatOpaque:basic", "hook(null)",
          "cutout:cutout", "relief0.baked:cutout", "relief1.flatCutout:cutout"}},
    };
    FillEveryKind();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giTexture = std::make_unique<Texture2D>(*device, 4, 4);
        const auto renderer = Build(c.bakeLight);
        ShowRelief(*renderer, true, true);
        hookCorners.clear();
        StartLog();
        const TerrainShading shading = FullShading();
        renderer->DrawOpaque(*device, *basic, &shading);
        EXPECT_EQ(TakeLog(), c.expected);
        EXPECT_EQ(hookCorners, (std::vector<Vector3>{renderer->Relief().Chunks()[0].boxMin, Vector3()}));
    }
}

TEST_F(TerrainDrawPassTest, NearReliefWithoutLitPartDrawsNothingOpaqueAndCallsNoHookForIt)
{
    FillEveryKind();
    const auto renderer = Build();
    ShowRelief(*renderer, false, true);
    StartLog();
    const TerrainShading shading = FullShading();
    renderer->DrawOpaque(*device, *basic, &shading);
    EXPECT_EQ(TakeLog(), (Log{"lava:lava", "opaque:basic", "relief1.flatOpaque:basic", "hook(null)", "cutout:cutout",
                              "relief0.baked:cutout", "relief1.flatCutout:cutout"}));
}

TEST_F(TerrainDrawPassTest, CutoutEffectExistsOnceAnyCutoutGeometryWasBuilt)
{
    struct Case {
        const char* name;
        std::uint16_t type;
        bool reliefCutout;
        bool expected;
    };
    for (const Case& c : {Case{"no cut-out faces", kPassStone, false, false},
                          Case{"cut-out chunk faces", kPassLeaves, false, true},
                          Case{"cut-out faces only in relief", kPassRelief, true, true}}) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Worlds::World>(1);
        coverage[kPassRelief] = c.reliefCutout ? kCoverageCutout : kCoverageOpaque;
        Set(4, 4, 4, c.type);
        const auto renderer = Build();
        ASSERT_EQ(renderer->CutoutEffect() != nullptr, c.expected);
        if (c.expected) {
            EXPECT_TRUE(renderer->CutoutEffect()->getVertexColorEnabledProperty());
            EXPECT_EQ(renderer->CutoutEffect()->getAlphaFunctionProperty(), CompareFunction::GreaterEqual);
            EXPECT_EQ(renderer->CutoutEffect()->getReferenceAlphaProperty(), 128);
        }
    }
}

TEST_F(TerrainDrawPassTest, RebuildsMakeTheCutoutEffectAndKeepIt)
{
    Set(4, 4, 4, kPassStone);
    const auto renderer = Build();
    EXPECT_EQ(renderer->CutoutEffect(), nullptr);
    Set(4, 4, 4, kPassLeaves);
    renderer->RebuildChunks(*device, *world, coverage, {0});
    const AlphaTestEffect* made = renderer->CutoutEffect();
    ASSERT_NE(made, nullptr);
    Set(4, 4, 4, 0);
    renderer->RebuildChunks(*device, *world, coverage, {0});
    EXPECT_EQ(renderer->CutoutEffect(), made);
}

TEST_F(TerrainDrawPassTest, WithoutCutoutEffectNoCutoutIsDrawnEvenWithAProgram)
{
    Set(1, 1, 1, kPassStone);
    Set(2, 6, 6, kPassRelief);
    const auto renderer = Build();
    ASSERT_EQ(renderer->CutoutEffect(), nullptr);
    // A flat cut-out part appearing without a rebuild is not drawn either.
    renderer->Relief().Chunks()[0].flatCutout = UploadBakedLitTexturedMeshParts(*device, Plate());
    NameParts(*renderer);
    StartLog();
    TerrainShading shading;
    shading.cutout = &Program("cutout");
    renderer->DrawOpaque(*device, *basic, &shading);
    EXPECT_EQ(TakeLog(), (Log{"opaque:basic", "relief0.flatOpaque:basic"}));
}

TEST_F(TerrainDrawPassTest, OwnCutoutEffectTakesTheBasicEffectsMatricesTextureAndFog)
{
    Set(3, 1, 1, kPassLeaves);
    const auto renderer = Build();
    ASSERT_NE(renderer->CutoutEffect(), nullptr);
    const AlphaTestEffect& cutout = *renderer->CutoutEffect();
    const auto world = Microsoft::Xna::Framework::Matrix::CreateTranslation(1, 2, 3);
    const auto view = Microsoft::Xna::Framework::Matrix::CreateTranslation(4, 5, 6);
    const auto projection = Microsoft::Xna::Framework::Matrix::CreateScale(2);
    basic->setWorldProperty(world);
    basic->setViewProperty(view);
    basic->setProjectionProperty(projection);
    basic->setTextureProperty(texture.get());
    basic->setFogEnabledProperty(true);
    basic->setFogColorProperty(Vector3(0.25f, 0.5f, 0.75f));
    basic->setFogStartProperty(10);
    basic->setFogEndProperty(90);
    renderer->DrawOpaque(*device, *basic, nullptr);
    EXPECT_EQ(cutout.getWorldProperty(), world);
    EXPECT_EQ(cutout.getViewProperty(), view);
    EXPECT_EQ(cutout.getProjectionProperty(), projection);
    EXPECT_EQ(cutout.getTextureProperty(), texture.get());
    EXPECT_TRUE(cutout.getFogEnabledProperty());
    EXPECT_EQ(cutout.getFogColorProperty(), Vector3(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(cutout.getFogStartProperty(), 10);
    EXPECT_EQ(cutout.getFogEndProperty(), 90);

    // Fog switched off is passed on; its colour and range are left alone.
    basic->setFogEnabledProperty(false);
    basic->setFogStartProperty(1);
    basic->setFogEndProperty(2);
    basic->setFogColorProperty(Vector3(1, 1, 1));
    renderer->DrawOpaque(*device, *basic, nullptr);
    EXPECT_FALSE(cutout.getFogEnabledProperty());
    EXPECT_EQ(cutout.getFogColorProperty(), Vector3(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(cutout.getFogStartProperty(), 10);
    EXPECT_EQ(cutout.getFogEndProperty(), 90);

    // A cut-out program from the caller leaves the own effect untouched.
    basic->setWorldProperty(Microsoft::Xna::Framework::Matrix::getIdentityProperty());
    TerrainShading shading;
    shading.cutout = &Program("cutout");
    renderer->DrawOpaque(*device, *basic, &shading);
    EXPECT_EQ(cutout.getWorldProperty(), world);
}

TEST_F(TerrainDrawPassTest, TransparentPassDrawsBlendedPartsThenWaterUnderReadOnlyDepth)
{
    FillEveryKind();
    const auto renderer = Build();
    ShowLightning(*renderer);
    ASSERT_NE(renderer->BlitzMesh(), nullptr);
    std::vector<std::string> statesAtDraw;
    auto& water = Program("water");
    const auto fill = water.fill;
    water.fill = [&, fill](VRA::Internal::Renderers::GpuDrawParams& params) {
        fill(params);
        statesAtDraw.push_back(StateOf(*device));
    };
    device->setBlendStateProperty(BlendState::Additive);
    device->setDepthStencilStateProperty(DepthStencilState::None);
    StartLog();
    TerrainShading shading = FullShading();
    renderer->DrawTransparent(*device, *basic, &shading);
    EXPECT_EQ(TakeLog(), (Log{"transparent:basic", "animated:basic", "blitz:basic", "wind:basic", "water:water"}));
    EXPECT_EQ(statesAtDraw, (std::vector<std::string>{"non-premultiplied test no-write"}));
    EXPECT_EQ(StateOf(*device), "opaque test write");
}

TEST_F(TerrainDrawPassTest, TransparentPassTouchesNoStateUnlessSomethingIsDrawn)
{
    struct Case {
        const char* name;
        std::uint16_t type;
        Log expected;
    };
    for (const Case& c : {Case{"only opaque blocks", kPassStone, {}},
                          Case{"only wind grass", kPassWindGrass, {"wind:basic"}},
                          Case{"only water", kPassWater, {"water:basic"}}}) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Worlds::World>(1);
        Set(4, 4, 4, c.type);
        const auto renderer = Build();
        device->setBlendStateProperty(BlendState::Additive);
        device->setDepthStencilStateProperty(DepthStencilState::None);
        StartLog();
        renderer->DrawTransparent(*device, *basic, nullptr);
        EXPECT_EQ(TakeLog(), c.expected);
        EXPECT_EQ(StateOf(*device), c.expected.empty() ? "other blend no-test no-write" : "opaque test write");
    }
}

TEST_F(TerrainDrawPassTest, NoLavaIsDrawnWhileNoLavaFrameIsCurrent)
{
    Set(1, 1, 1, kPassStone);
    Set(3, 4, 1, kPassLava);
    const auto renderer = Build();
    StartLog();
    renderer->DrawOpaque(*device, *basic, nullptr);
    EXPECT_EQ(TakeLog(), (Log{"lava:basic", "opaque:basic"}));

    // The lava went away: its frames were dropped and the frame is -1.
    Set(3, 4, 1, 0);
    renderer->RebuildChunks(*device, *world, coverage, {0});
    NameParts(*renderer);
    ASSERT_EQ(renderer->LavaFrame(), -1);
    StartLog();
    renderer->DrawOpaque(*device, *basic, nullptr);
    renderer->DrawShadowCasters(*device, Program("solid"), Program("cutout"));
    renderer->DrawGeometryPass(*device, Program("colour"), Program("plain"), Program("cutout"));
    EXPECT_EQ(TakeLog(), (Log{"opaque:basic", "opaque:solid", "opaque:plain"}));
}

TEST_F(TerrainDrawPassTest, GrassWaterShadowAndGeometryPassesPickTheirParts)
{
    struct Case {
        const char* name;
        bool bakeLight;
        std::function<void(const TerrainRenderer&)> draw;
        Log expected;
    };
    const Case cases[] = {
        {"grass",
         false,
         [this](const TerrainRenderer& r) { r.DrawGrass(*device, Program("plain")); },
         {"grass:plain", "relief1.flatGrass:plain"}},
        {"water",
         false,
         [this](const TerrainRenderer& r) { r.DrawWater(*device, Program("water")); },
         {"water:water"}},
        {"shadow casters",
         false,
         [this](const TerrainRenderer& r) {
             r.DrawShadowCasters(*device, Program("solid"), Program("cutout"));
         },
         {"lava:solid", "opaque:solid", "relief0.lit:solid", "relief0.baked:cutout", "relief1.flatOpaque:solid",
          "relief1.flatCutout:cutout", "cutout:cutout"}},
        {"geometry with baked light",
         true,
         [this](const TerrainRenderer& r) {
             r.DrawGeometryPass(*device, Program("colour"), Program("plain"), Program("cutout"));
         },
         {"lava:plain", "opaque:colour", "relief0.lit:plain", "relief0.baked:cutout", "relief1.flatOpaque:colour",
          "relief1.flatCutout:cutout", "cutout:cutout"}},
        {"geometry without baked light",
         false,
         [this](const TerrainRenderer& r) {
             r.DrawGeometryPass(*device, Program("colour"), Program("plain"), Program("cutout"));
         },
         {"lava:plain", "opaque:plain", "relief0.lit:plain", "relief0.baked:cutout", "relief1.flatOpaque:plain",
          "relief1.flatCutout:cutout", "cutout:cutout"}},
    };
    FillEveryKind();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giTexture = std::make_unique<Texture2D>(*device, 4, 4);
        const auto renderer = Build(c.bakeLight);
        ShowLightning(*renderer);
        ShowRelief(*renderer, true, true);
        // The near region's flat grass is left out while its relief shows.
        renderer->Relief().Chunks()[0].flatGrass = UploadLitTexturedMeshParts(*device, Plate());
        NameParts(*renderer);
        StartLog();
        c.draw(*renderer);
        EXPECT_EQ(TakeLog(), c.expected);
    }
}

TEST_F(TerrainDrawPassTest, DrawIsTheOpaqueThenTheTransparentPassWithBasic)
{
    FillEveryKind();
    const auto renderer = Build();
    StartLog();
    renderer->Draw(*device, *basic);
    EXPECT_EQ(TakeLog(), (Log{"lava:basic", "opaque:basic", "relief0.flatOpaque:basic", "relief1.flatOpaque:basic",
                              "cutout:alphaTest", "transparent:basic", "animated:basic", "blitz:basic", "wind:basic",
                              "water:basic"}));
}

} // namespace
