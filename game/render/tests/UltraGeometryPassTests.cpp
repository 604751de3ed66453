#include "game/render/UltraGeometryPass.h"

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureFilter.h"
#include "framework/graphics/VertexBuffer.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneShaders.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/WorldRenderAssets.h"
#include "game/render/tests/ShaderDeviceFixture.h"
#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::CullMode;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::IndexBuffer;
using Microsoft::Xna::Framework::Graphics::ModelMeshPart;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedModelEXT;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::TextureFilter;
using Microsoft::Xna::Framework::Graphics::VertexBuffer;

constexpr std::uint16_t StoneBlock = 1;
constexpr std::uint16_t WaterBlock = 96;

using DrawLog = std::vector<std::string>;

// Each draw of the pass is logged as "mesh:program".
class UltraGeometryPassTest : public GameRenderTest::ShaderDeviceFixture {
protected:
    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        environment.Unset("OMBRIX_EFFECTS_DEBUG");
        terrainEffect = std::make_unique<BasicEffect>(*device);
        modelEffect = std::make_unique<SkinnedEffect>(*device);
        atlasTexture = std::make_unique<Texture2D>(*device, 4, 4);
        surfaceMap = std::make_unique<Texture2D>(*device, 4, 4);
        terrainEffect->setTextureProperty(atlasTexture.get());
        frame.hasWorld = true;
        frame.ultraOn = true;
        frame.drawTerrain = true;
        frame.view = Matrix::CreateTranslation(0, 0, -5);
        frame.projection = Matrix::CreateScale(2);
        assets.terrainEffect = terrainEffect.get();
        assets.modelEffect = modelEffect.get();
        assets.ultraAssets = &ultra;
    }

    void TearDown() override
    {
        shaders.reset();
        terrain.reset();
        models.clear();
        terrainEffect.reset();
        modelEffect.reset();
        atlasTexture.reset();
        surfaceMap.reset();
        ShaderDeviceFixture::TearDown();
    }

    void BuildTerrain(bool bakeLight)
    {
        meshNames.clear();
        world->setBlock(1, 1, 1, Worlds::Block::ofType(StoneBlock));
        world->setBlock(3, 1, 1, Worlds::Block::ofType(WaterBlock));
        terrain = std::make_unique<TerrainRenderer>(
            *device, *world, atlas, coverage, false, std::vector<std::uint16_t>{}, nullptr, bakeLight, nullptr);
        assets.terrain = terrain.get();
        for (const ChunkSlot& slot : terrain->Chunks())
            Name(slot.opaque.get(), "opaque");
        Name(terrain->WaterMesh(), "water");
    }

    void Name(const GpuMeshParts* parts, const std::string& name)
    {
        if (parts == nullptr)
            return;
        for (const auto& part : *parts)
            meshNames[part.GetVertexBuffer()->GetRendererInternal()] = name;
    }

    // A two-bone model with one part per name, posed by the clip "idle".
    SkinnedModelEXT& Model(const std::vector<std::string>& partNames, int boneCount = 2)
    {
        auto model = std::make_unique<SkinnedModelEXT>();
        model->BoneCount = boneCount;
        model->SkeletonHierarchy.assign(static_cast<std::size_t>(boneCount), 0);
        model->SkeletonHierarchy[0] = -1;
        model->BindPose.assign(static_cast<std::size_t>(boneCount), Matrix::getIdentityProperty());
        model->InverseBindPose.assign(static_cast<std::size_t>(boneCount), Matrix::getIdentityProperty());
        model->Clips["idle"] = Microsoft::Xna::Framework::Graphics::AnimationClipEXT();
        for (const std::string& name : partNames) {
            auto vertices = std::make_unique<VertexBuffer>(*device, 3);
            auto indices = std::make_unique<IndexBuffer>(*device, 3);
            auto part = std::make_unique<ModelMeshPart>(vertices.get(), indices.get(), 3, 1, 0, 0);
            meshNames[vertices->GetRendererInternal()] = name;
            model->AddPartEXT(name, std::move(vertices), std::move(indices), std::move(part), Texture2D());
        }
        models.push_back(std::move(model));
        return *models.back();
    }

    static SceneModel Placed(SkinnedModelEXT& model, const Vector3& at)
    {
        SceneModel placed;
        placed.model = &model;
        placed.clip = "idle";
        placed.world = Matrix::CreateTranslation(at);
        return placed;
    }

    bool RunPass(UltraGeometryPass::SmoothPartDrawer smoothParts = {})
    {
        testing::internal::CaptureStdout();
        shaders->Prepare(*device);
        testing::internal::GetCapturedStdout();
        renderer().draws.clear();
        UltraGeometryPass pass(*device, frame, assets, *shaders, bones, std::move(smoothParts));
        testing::internal::CaptureStdout();
        const bool drew = pass.Draw();
        testing::internal::GetCapturedStdout();
        return drew;
    }

    std::string ProgramName(const VRA::Internal::Renderers::IEffectRenderer* program) const
    {
        const std::map<std::string, ShaderEffect*> named = {{"solid", shaders->GeometrySolid()},
            {"cutout", shaders->GeometryCutout()}, {"model", shaders->GeometryModel()},
            {"terrain", shaders->GeometryTerrain()}, {"relief", shaders->GeometryRelief()},
            {"water", shaders->GeometryWater()}};
        for (const auto& [name, effect] : named) {
            if (effect != nullptr && effect->GetEffectRendererPtr() == program)
                return name;
        }
        return "other";
    }

    DrawLog Log()
    {
        DrawLog log;
        for (const auto& draw : renderer().draws) {
            const auto found = meshNames.find(draw.vertices);
            log.push_back((found == meshNames.end() ? std::string("?") : found->second) + ":"
                + ProgramName(draw.params.shaderProgram));
        }
        return log;
    }

    std::unique_ptr<Worlds::World> world = std::make_unique<Worlds::World>(1);
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    std::unique_ptr<TerrainRenderer> terrain;
    std::unique_ptr<BasicEffect> terrainEffect;
    std::unique_ptr<SkinnedEffect> modelEffect;
    std::unique_ptr<Texture2D> atlasTexture;
    std::unique_ptr<Texture2D> surfaceMap;
    std::vector<std::unique_ptr<SkinnedModelEXT>> models;
    std::map<const void*, std::string> meshNames;
    SceneFrame frame;
    UltraSceneAssets ultra;
    WorldRenderAssets assets;
    std::unique_ptr<SceneShaders> shaders = std::make_unique<SceneShaders>();
    std::vector<Matrix> bones;
};

TEST_F(UltraGeometryPassTest, DrawsNothingWithoutAWorldUltraOrPrograms)
{
    BuildTerrain(false);
    struct Case {
        const char* what;
        bool hasWorld;
        bool ultraOn;
        bool brokenGeometry;
    };
    const std::vector<Case> cases = {
        {"no world", false, true, false},
        {"not Ultra", true, false, false},
        {"a geometry program broken", true, true, true},
    };
    for (const Case& c : cases) {
        frame.hasWorld = c.hasWorld;
        frame.ultraOn = c.ultraOn;
        script.errorFor = [&c](const std::string& fragment) {
            return c.brokenGeometry && GameRenderTest::Contains(fragment, "mirror") ? "broken" : "";
        };
        shaders = std::make_unique<SceneShaders>();
        device->setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullClockwise);
        EXPECT_FALSE(RunPass()) << c.what;
        EXPECT_TRUE(renderer().draws.empty()) << c.what;
        EXPECT_EQ(device->getRasterizerStateProperty().getCullModeProperty(), CullMode::CullClockwiseFace) << c.what;
    }
}

// Without a surface map the terrain draws as its shadow casters, every surface
// with reflection weight 0; water always reflects.
TEST_F(UltraGeometryPassTest, TerrainTakesTheSurfaceProgramsOnlyWithASurfaceMap)
{
    struct Case {
        const char* what;
        bool bakeLight;
        bool withSurfaceMap;
        bool withUltraAssets;
        DrawLog expected;
    };
    const std::vector<Case> cases = {
        {"baked light, surface map", true, true, true, {"opaque:terrain", "water:water"}},
        {"plain chunks, surface map", false, true, true, {"opaque:relief", "water:water"}},
        {"no surface map", true, false, true, {"opaque:solid", "water:water"}},
        {"no Ultra assets", true, true, false, {"opaque:solid", "water:water"}},
    };
    for (const Case& c : cases) {
        BuildTerrain(c.bakeLight);
        ultra.terrainSurfaceMap = c.withSurfaceMap ? surfaceMap.get() : nullptr;
        assets.ultraAssets = c.withUltraAssets ? &ultra : nullptr;
        if (shaders->GeometryWater() != nullptr)
            RecordOf(*shaders->GeometryWater()).floatHistory.clear();
        ASSERT_TRUE(RunPass()) << c.what;
        EXPECT_EQ(Log(), c.expected) << c.what;
        EXPECT_EQ(RecordOf(*shaders->GeometryWater()).floatHistory.at("uReflect"), (std::vector<float>{0.85f, 0}))
            << c.what << ": set for the water and put back";
        EXPECT_EQ(
            RecordOf(*shaders->GeometryCutout()).textures.at(0), atlasTexture->GetTextureRendererInternal().get());
        EXPECT_EQ(device->getRasterizerStateProperty().getCullModeProperty(), CullMode::CullCounterClockwiseFace);
    }
    for (ShaderEffect* program : {shaders->GeometryTerrain(), shaders->GeometryRelief()})
        EXPECT_EQ(RecordOf(*program).textures.at(4), surfaceMap->GetTextureRendererInternal().get());
    EXPECT_EQ(device->getSamplerStatesProperty()[4].getFilterProperty(), TextureFilter::Linear);
}

TEST_F(UltraGeometryPassTest, WaterFallsBackToTheSolidProgramAndTerrainNeedsItsEffect)
{
    BuildTerrain(false);
    script.errorFor = [](const std::string& fragment) {
        return GameRenderTest::Contains(fragment, "WaveNormal") ? "no waves" : "";
    };
    ASSERT_TRUE(RunPass());
    EXPECT_EQ(Log(), (DrawLog{"opaque:solid", "water:solid"}));
    EXPECT_EQ(RecordOf(*shaders->GeometrySolid()).floatHistory.at("uReflect"), (std::vector<float>{0, 0.85f, 0}));

    assets.terrainEffect = nullptr;
    ASSERT_TRUE(RunPass());
    EXPECT_TRUE(Log().empty());
    assets.terrainEffect = terrainEffect.get();
    frame.drawTerrain = false;
    ASSERT_TRUE(RunPass());
    EXPECT_TRUE(Log().empty());
}

TEST_F(UltraGeometryPassTest, CubesAreOneBatchAndHiddenFacesUploadNothing)
{
    BuildTerrain(false);
    SceneCube hidden;
    hidden.centre = Vector3(1, 2, 3);
    hidden.size = Vector3(1, 1, 1);
    SceneCube shown = hidden;
    for (auto& face : shown.faces)
        face.visible = true;
    shown.centre = Vector3(4, 2, 3);

    frame.cubes = {hidden};
    ASSERT_TRUE(RunPass());
    EXPECT_EQ(Log(), (DrawLog{"opaque:solid", "water:water"}));

    frame.cubes = {shown, hidden, shown};
    ASSERT_TRUE(RunPass());
    EXPECT_EQ(Log(), (DrawLog{"opaque:solid", "?:solid", "water:water"}));
    EXPECT_EQ(renderer().draws[1].primitiveCount, 24) << "two visible cubes of 12 triangles";
}

TEST_F(UltraGeometryPassTest, ModelsNearTheCameraDrawTheirShownOpaqueParts)
{
    frame.cameraPosition = Vector3(10, 0, 0);
    SkinnedModelEXT& robot = Model({"body", "lamp_rd_1020ff"});
    SkinnedModelEXT& far = Model({"far"});
    SkinnedModelEXT& glass = Model({"glass"});
    SkinnedModelEXT& giant = Model({"giant"}, 57);
    SkinnedModelEXT& unposed = Model({"unposed"});
    SceneModel edge = Placed(robot, Vector3(160, 0, 0)); // exactly 150 away
    edge.hideBlueTagged = true;
    SceneModel beyond = Placed(far, Vector3(10, 150.01f, 0));
    SceneModel translucent = Placed(glass, Vector3(10, 0, 0));
    translucent.translucent = true;
    SceneModel tooManyBones = Placed(giant, Vector3(10, 0, 0));
    SceneModel missingClip = Placed(unposed, Vector3(10, 0, 0));
    missingClip.clip = "dance";
    SceneModel empty;
    frame.models = {edge, beyond, empty};
    frame.objectModels = {translucent, tooManyBones, missingClip, Placed(robot, Vector3(0, 0, 0))};

    ASSERT_TRUE(RunPass());
    EXPECT_EQ(Log(), (DrawLog{"body:model", "body:model", "lamp_rd_1020ff:model"}))
        << "the blue-tagged lamp is hidden only where asked";
    EXPECT_EQ(shaders->GeometryModel()->getWorldProperty(), Matrix::CreateTranslation(0, 0, 0));
    EXPECT_EQ(RecordOf(*shaders->GeometryModel()).Uniform("uBones").size(), 32u);

    assets.modelEffect = nullptr;
    ASSERT_TRUE(RunPass());
    EXPECT_TRUE(Log().empty()) << "no model effect, no models";
}

TEST_F(UltraGeometryPassTest, SmoothPartsReplaceTheModelledOnes)
{
    SkinnedModelEXT& robot = Model({"arm", "leg"});
    frame.models = {Placed(robot, Vector3())};
    std::vector<const ModelMeshPart*> offered;
    const auto smoothArms = [&](GraphicsDevice&, const ModelMeshPart& part) {
        offered.push_back(&part);
        return &part == robot.Parts[0].MeshPart;
    };
    ASSERT_TRUE(RunPass(smoothArms));
    EXPECT_EQ(Log(), (DrawLog{"leg:model"}));
    EXPECT_EQ(offered, (std::vector<const ModelMeshPart*>{robot.Parts[0].MeshPart, robot.Parts[1].MeshPart}));
}

} // namespace
