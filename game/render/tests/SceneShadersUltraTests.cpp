#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureAddressMode.h"
#include "framework/graphics/TextureFilter.h"
#include "framework/graphics/Viewport.h"
#include "game/render/ProceduralMaterial.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneShaders.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/tests/ShaderDeviceFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameRenderTest::RecordedProgram;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedEffect;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::TextureAddressMode;
using Microsoft::Xna::Framework::Graphics::TextureFilter;
using Microsoft::Xna::Framework::Graphics::Viewport;
using OmbrixDravlin::Game::ProceduralMaterial;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::SceneShaders;
using OmbrixDravlin::Game::UltraSceneAssets;

// Compile order after the eight standard programs.
enum UltraCompileIndex {
    UltraTerrainIndex = 8,
    UltraReliefIndex,
    UltraModelIndex,
    GeometrySolidIndex,
    GeometryCutoutIndex,
    GeometryModelIndex,
    GeometryTerrainIndex,
    GeometryReliefIndex,
    GeometryWaterIndex,
    UltraSpriteIndex,
    UltraParticleIndex,
    CompiledProgramCount,
};

class SceneShadersUltraTest : public GameRenderTest::ShaderDeviceFixture {
protected:
    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        environment.Unset("OMBRIX_EFFECTS_DEBUG");
        basic = std::make_unique<BasicEffect>(*device);
        atlas = std::make_unique<Texture2D>(*device, 4, 4);
        sky = std::make_unique<Texture2D>(*device, 8, 4);
        surfaceMap = std::make_unique<Texture2D>(*device, 4, 4);
        normalMap = std::make_unique<Texture2D>(*device, 4, 4);
        colourSheet = std::make_unique<Texture2D>(*device, 4, 4);
        occlusion = std::make_unique<Texture2D>(*device, 4, 4);
        basic->setTextureProperty(atlas.get());
        basic->setWorldProperty(Matrix::CreateTranslation(1, 2, 3));
        frame.view = Matrix::CreateTranslation(0, 0, -5);
        frame.projection = Matrix::CreateScale(3);
        frame.cameraPosition = Vector3(4, 20, 10);
        frame.fieldOfView = 3.14159265f / 2;
        frame.aspectRatio = 16.0f / 9.0f;
        frame.ultraOn = true;
        frame.animationTime = 12.5f;
        for (int i = 0; i < 9; ++i)
            assets.skyIrradiance[static_cast<std::size_t>(i)] = Vector3(float(i), 0.5f, -float(i));
        assets.skyPicture = sky.get();
        assets.skyLevelCount = 4;
        device->setViewportProperty(Viewport(0, 0, 640, 360));
    }

    void TearDown() override
    {
        basic.reset();
        for (auto* texture : {&atlas, &sky, &surfaceMap, &normalMap, &colourSheet, &occlusion})
            texture->reset();
        ShaderDeviceFixture::TearDown();
    }

    // Prepared and, with the frame's ultraOn, the Ultra programs active.
    void StartFrame(SceneShaders& shaders)
    {
        testing::internal::CaptureStdout();
        shaders.Prepare(*device);
        shaders.SetFrame(*device, frame, *basic, &assets);
        log = testing::internal::GetCapturedStdout();
    }

    const void* Bound(const RecordedProgram& record, int unit) const
    {
        const auto found = record.textures.find(unit);
        return found == record.textures.end() ? nullptr : found->second;
    }

    static const void* RendererOf(const Texture2D& texture) { return texture.GetTextureRendererInternal().get(); }

    static std::vector<float> MatrixFloats(const Matrix& m)
    {
        std::vector<float> floats(16);
        m.ToColumnMajor(floats.data());
        return floats;
    }

    std::unique_ptr<BasicEffect> basic;
    std::unique_ptr<Texture2D> atlas;
    std::unique_ptr<Texture2D> sky;
    std::unique_ptr<Texture2D> surfaceMap;
    std::unique_ptr<Texture2D> normalMap;
    std::unique_ptr<Texture2D> colourSheet;
    std::unique_ptr<Texture2D> occlusion;
    SceneFrame frame;
    UltraSceneAssets assets;
    std::string log;
};

TEST_F(SceneShadersUltraTest, PrepareUltraNeedsTheStandardProgramsAndCompilesOnce)
{
    SceneShaders shaders;
    EXPECT_FALSE(shaders.PrepareUltra(*device));
    EXPECT_FALSE(shaders.UltraPrepared()) << "refused before Prepare, so not marked";
    EXPECT_TRUE(script.programs.empty());

    StartFrame(shaders);
    EXPECT_EQ(log, "");
    ASSERT_TRUE(shaders.UltraReady());
    EXPECT_TRUE(shaders.UltraActive());
    EXPECT_EQ(script.programs.size(), std::size_t(CompiledProgramCount));
    EXPECT_TRUE(shaders.PrepareUltra(*device));
    shaders.SetFrame(*device, frame, *basic, &assets);
    EXPECT_EQ(script.programs.size(), std::size_t(CompiledProgramCount)) << "compiled once";

    for (ShaderEffect* program : {shaders.UltraTerrain(), shaders.UltraRelief(), shaders.UltraModel(),
             shaders.UltraSpriteProgram(), shaders.UltraParticleProgram()}) {
        ASSERT_NE(program, nullptr);
        const RecordedProgram& record = RecordOf(*program);
        int unit = 0;
        for (const char* sampler : {"uTexture", "uShadowMap", "uShadowMapFar", "uEnv", "uSurfaceMap", "uNormalMap",
                 "uScreenOcclusion", "uReliefGi"}) {
            EXPECT_EQ(record.ints.at(sampler), unit) << sampler;
            ++unit;
        }
    }
    ASSERT_NE(shaders.WhitePixel(), nullptr);
    EXPECT_EQ(shaders.WhitePixel()->getWidthProperty(), 1);
    EXPECT_EQ(shaders.WhitePixel()->getHeightProperty(), 1);
    EXPECT_EQ(shaders.SurfaceSampler().getFilterProperty(), TextureFilter::Linear);
    EXPECT_EQ(shaders.SurfaceSampler().getAddressUProperty(), TextureAddressMode::Wrap);
    EXPECT_EQ(shaders.SurfaceSampler().getAddressVProperty(), TextureAddressMode::Clamp);
    EXPECT_EQ(shaders.SurfaceSampler().getAddressWProperty(), TextureAddressMode::Clamp);
}

// Water, sprite and particle programs are optional; the rest are not.
TEST_F(SceneShadersUltraTest, OnlyTheRequiredProgramsDecideWhetherUltraIsReady)
{
    struct Case {
        int broken;
        const char* name;
        bool ready;
    };
    const std::vector<Case> cases = {
        {UltraTerrainIndex, "Ultra's terrain shader", false},
        {UltraReliefIndex, "Ultra's relief shader", false},
        {UltraModelIndex, "Ultra's model shader", false},
        {GeometrySolidIndex, "Ultra's geometry pass (solid)", false},
        {GeometryCutoutIndex, "Ultra's geometry pass (cutouts)", false},
        {GeometryModelIndex, "Ultra's geometry pass (models)", false},
        {GeometryTerrainIndex, "Ultra's geometry pass (terrain)", false},
        {GeometryReliefIndex, "Ultra's geometry pass (reliefs)", false},
        {GeometryWaterIndex, "Ultra's geometry pass (water)", true},
        {UltraSpriteIndex, "Ultra's sprite shader", true},
        {UltraParticleIndex, "Ultra's particle shader", true},
    };
    for (const Case& c : cases) {
        script.programs.clear();
        std::size_t compiled = 0;
        script.errorFor = [&compiled, &c](const std::string&) {
            return compiled++ == std::size_t(c.broken) ? "broken" : "";
        };
        SceneShaders shaders;
        StartFrame(shaders);
        EXPECT_EQ(log, std::string("OmbrixDravlinVRA: 3D effects: ") + c.name + " did not compile: broken\n");
        EXPECT_EQ(compiled, std::size_t(CompiledProgramCount)) << c.name << ": every program is attempted";
        EXPECT_EQ(shaders.UltraReady(), c.ready) << c.name;
        EXPECT_EQ(shaders.UltraActive(), c.ready) << c.name;
        EXPECT_EQ(shaders.WhitePixel() != nullptr, c.ready) << c.name;
        EXPECT_EQ(shaders.BeginGeometry(*device, frame), c.ready) << c.name;
        EXPECT_EQ(compiled, std::size_t(CompiledProgramCount)) << c.name << ": a failure is not retried";
        ShaderEffect* sprite = shaders.SpriteWith(atlas.get(), 1, 0, Vector3(1, 1, 1));
        EXPECT_EQ(sprite, c.broken == UltraSpriteIndex || !c.ready ? shaders.Sprite() : shaders.UltraSpriteProgram())
            << c.name;
        EXPECT_EQ(shaders.UltraParticleWith(atlas.get(), 0, Vector3(), false, 1) != nullptr,
            c.ready && c.broken != UltraParticleIndex)
            << c.name;
    }
}

TEST_F(SceneShadersUltraTest, UltraIsActiveOnlyForUltraFramesWithAssets)
{
    SceneShaders shaders;
    StartFrame(shaders);
    ASSERT_TRUE(shaders.UltraActive());
    shaders.SetFrame(*device, frame, *basic, nullptr);
    EXPECT_FALSE(shaders.UltraActive()) << "no assets";
    frame.ultraOn = false;
    shaders.SetFrame(*device, frame, *basic, &assets);
    EXPECT_FALSE(shaders.UltraActive()) << "not an Ultra frame";

    SkinnedEffect skinned(*device);
    const std::vector<Matrix> bones(2, Matrix::getIdentityProperty());
    RecordOf(*shaders.UltraModel()).uniforms.clear();
    ASSERT_TRUE(shaders.PrepareModel(skinned, bones, Matrix::getIdentityProperty(), 1, false, Vector3()));
    shaders.SetPartMaterial(nullptr);
    EXPECT_TRUE(RecordOf(*shaders.UltraModel()).uniforms.empty()) << "the standard model program draws";
    EXPECT_EQ(RecordOf(*shaders.Model()).Uniform("uMatInfo"), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(RecordOf(*shaders.Model()).uniforms.count("uSurface"), 0u);
    EXPECT_EQ(shaders.LitWith(nullptr, Matrix::getIdentityProperty()), shaders.Relief());

    SceneShaders unprepared;
    unprepared.SetFrame(*device, frame, *basic, &assets);
    EXPECT_FALSE(unprepared.UltraActive());
    EXPECT_EQ(script.programs.size(), std::size_t(CompiledProgramCount)) << "SetFrame does not prepare";
}

TEST_F(SceneShadersUltraTest, SetUltraLoadsTheSkyMapsAndScreenValues)
{
    assets.terrainSurfaceMap = surfaceMap.get();
    assets.screenOcclusion = occlusion.get();
    SceneShaders shaders;
    StartFrame(shaders);
    ASSERT_TRUE(shaders.UltraActive());
    EXPECT_TRUE(shaders.ScreenOcclusionOn());

    std::vector<float> sh;
    for (int i = 0; i < 9; ++i)
        sh.insert(sh.end(), {float(i), 0.5f, -float(i)});
    const Vector3 sun = SceneShaders::SunDirection();
    const void* white = RendererOf(*shaders.WhitePixel());
    for (ShaderEffect* program : {shaders.UltraTerrain(), shaders.UltraRelief(), shaders.UltraModel()}) {
        const RecordedProgram& record = RecordOf(*program);
        EXPECT_EQ(record.Uniform("uSh"), sh);
        // 2 atan(16/9) = 2.1168 radians of horizon: three copies of the picture around it.
        EXPECT_EQ(record.Uniform("uEnvInfo"), (std::vector<float>{3, 3, 0, 0}));
        EXPECT_EQ(record.Uniform("uMaps"), (std::vector<float>{0, 1, 1, 0})) << "no normal map";
        EXPECT_EQ(record.Uniform("uScreenTexel"), (std::vector<float>{1.0f / 640, 1.0f / 360}));
        EXPECT_EQ(record.Uniform("uSunDir"), (std::vector<float>{sun.X, sun.Y, sun.Z}));
        EXPECT_EQ(record.Uniform("uSunLight"), (std::vector<float>{0.7516f, 1.0f}));
        EXPECT_EQ(record.Uniform("uEyePos"), (std::vector<float>{4, 20, 10}));
        EXPECT_EQ(Bound(record, 3), RendererOf(*sky));
        EXPECT_EQ(Bound(record, 4), RendererOf(*surfaceMap));
        EXPECT_EQ(Bound(record, 5), white) << "a missing map is the white pixel";
        EXPECT_EQ(Bound(record, 6), RendererOf(*occlusion));
    }
    for (ShaderEffect* program : {shaders.UltraSpriteProgram(), shaders.UltraParticleProgram()}) {
        const RecordedProgram& record = RecordOf(*program);
        EXPECT_EQ(record.Uniform("uSh"), sh);
        EXPECT_EQ(record.Uniform("uMaps"), (std::vector<float>{0, 0, 0, 0}));
        EXPECT_EQ(record.Uniform("uSunLight"), (std::vector<float>{0.7516f, 1.0f}));
        EXPECT_EQ(record.uniforms.count("uEnvInfo"), 0u);
    }
    const auto& samplers = device->getSamplerStatesProperty();
    EXPECT_EQ(samplers[3].getAddressUProperty(), TextureAddressMode::Wrap);
    EXPECT_EQ(samplers[3].getAddressVProperty(), TextureAddressMode::Clamp);
    EXPECT_EQ(samplers[3].getFilterProperty(), TextureFilter::Linear);
    for (int unit : {4, 5}) {
        EXPECT_EQ(samplers[unit].getFilterProperty(), TextureFilter::Linear) << unit;
        EXPECT_EQ(samplers[unit].getAddressVProperty(), TextureAddressMode::Wrap) << unit;
    }
    for (int unit : {6, 7}) {
        EXPECT_EQ(samplers[unit].getFilterProperty(), TextureFilter::Point) << unit;
        EXPECT_EQ(samplers[unit].getAddressUProperty(), TextureAddressMode::Clamp) << unit;
    }
}

TEST_F(SceneShadersUltraTest, SkyAndScreenEdgeValues)
{
    struct Case {
        const char* what;
        float fieldOfView;
        float aspectRatio;
        int levels;
        int width;
        int height;
        std::vector<float> envInfo;
        std::vector<float> texel;
    };
    const std::vector<Case> cases = {
        {"one mip level", 3.14159265f / 2, 16.0f / 9.0f, 1, 640, 360, {3, 0, 0, 0}, {1.0f / 640, 1.0f / 360}},
        {"no mip level", 3.14159265f / 2, 1.0f, 0, 640, 360, {4, 0, 0, 0}, {1.0f / 640, 1.0f / 360}},
        {"the widest view", 3.1f, 50.0f, 9, 1, 1, {2, 8, 0, 0}, {1, 1}},
        {"a view of no width", 0.0f, 1.0f, 2, 2, 1, {628, 1, 0, 0}, {0.5f, 1}},
    };
    for (const Case& c : cases) {
        frame.fieldOfView = c.fieldOfView;
        frame.aspectRatio = c.aspectRatio;
        assets.skyLevelCount = c.levels;
        assets.skyPicture = nullptr;
        device->setViewportProperty(Viewport(0, 0, c.width, c.height));
        SceneShaders shaders;
        StartFrame(shaders);
        const RecordedProgram& terrain = RecordOf(*shaders.UltraTerrain());
        EXPECT_EQ(terrain.Uniform("uEnvInfo"), c.envInfo) << c.what;
        EXPECT_EQ(terrain.Uniform("uScreenTexel"), c.texel) << c.what;
        EXPECT_EQ(Bound(terrain, 3), RendererOf(*shaders.WhitePixel())) << c.what << ": no sky picture";
        EXPECT_EQ(terrain.Uniform("uMaps"), (std::vector<float>{0, 0, 0, 0})) << c.what;
        EXPECT_FALSE(shaders.ScreenOcclusionOn());
    }
}

TEST_F(SceneShadersUltraTest, TheUltraStepOfSetFrameLoadsTheSharedUniforms)
{
    environment.Set("OMBRIX_EFFECTS_DEBUG", "gi");
    SceneShaders shaders;
    StartFrame(shaders);
    for (ShaderEffect* program : {shaders.UltraTerrain(), shaders.UltraRelief()}) {
        const RecordedProgram& record = RecordOf(*program);
        EXPECT_EQ(program->getWorldProperty(), basic->getWorldProperty());
        EXPECT_EQ(Bound(record, 0), RendererOf(*atlas)) << "the atlas without a colour sheet";
        EXPECT_EQ(record.Uniform("uDebug"), std::vector<float>{3});
    }
    for (ShaderEffect* program : {shaders.UltraTerrain(), shaders.UltraRelief(), shaders.UltraModel(),
             shaders.UltraSpriteProgram(), shaders.UltraParticleProgram()}) {
        EXPECT_EQ(program->getViewProperty(), frame.view);
        EXPECT_EQ(program->getProjectionProperty(), frame.projection);
        EXPECT_EQ(RecordOf(*program).Uniform("uLightViewProj"), MatrixFloats(shaders.LightViewProj(0)));
        EXPECT_EQ(RecordOf(*program).ints.at("uPointCount"), 0);
    }
    const Vector3 sun = SceneShaders::SunDirection();
    for (ShaderEffect* program : {shaders.UltraSpriteProgram(), shaders.UltraParticleProgram()}) {
        EXPECT_EQ(program->getWorldProperty(), Matrix::getIdentityProperty());
        EXPECT_EQ(RecordOf(*program).Uniform("uLightDir"), (std::vector<float>{sun.X, sun.Y, sun.Z}));
        EXPECT_EQ(RecordOf(*program).Uniform("uDebug"), std::vector<float>{3});
    }

    assets.terrainColourSheet = colourSheet.get();
    shaders.SetFrame(*device, frame, *basic, &assets);
    EXPECT_EQ(Bound(RecordOf(*shaders.UltraTerrain()), 0), RendererOf(*colourSheet));
    EXPECT_EQ(Bound(RecordOf(*shaders.UltraRelief()), 0), RendererOf(*colourSheet));
    EXPECT_EQ(Bound(RecordOf(*shaders.UltraModel()), 0), nullptr) << "models keep their own textures";
}

TEST_F(SceneShadersUltraTest, ReliefLightGoesToUnitSevenOnlyWhileUltraIsActive)
{
    Texture2D reliefLight(*device, 64, 48);
    SceneShaders shaders;
    StartFrame(shaders);
    frame.ultraOn = false;
    shaders.SetFrame(*device, frame, *basic, &assets);
    RecordedProgram& relief = RecordOf(*shaders.UltraRelief());
    relief.uniforms.clear();
    relief.textures.clear();
    shaders.SetReliefGi(&reliefLight, Vector3(32, 0, -64));
    EXPECT_TRUE(relief.uniforms.empty());
    EXPECT_TRUE(relief.textures.empty());

    frame.ultraOn = true;
    shaders.SetFrame(*device, frame, *basic, &assets);
    shaders.SetReliefGi(&reliefLight, Vector3(32, 0, -64));
    EXPECT_EQ(Bound(relief, 7), RendererOf(reliefLight));
    EXPECT_EQ(relief.Uniform("uReliefGiBox"), (std::vector<float>{32, 0, -64, 1}));
    shaders.SetReliefGi(nullptr, Vector3(32, 0, -64));
    EXPECT_EQ(relief.Uniform("uReliefGiBox"), (std::vector<float>{0, 0, 0, 0})) << "open sky from vGi";
    EXPECT_EQ(RecordOf(*shaders.UltraTerrain()).uniforms.count("uReliefGiBox"), 0u);
}

TEST_F(SceneShadersUltraTest, BillboardDrawsLoadTheirGlowLightAndShadowMaps)
{
    SceneShaders shaders;
    testing::internal::CaptureStdout();
    shaders.Prepare(*device);
    shaders.BeginShadowPass(*device, frame, 0);
    shaders.BeginShadowPass(*device, frame, 1);
    shaders.EndShadowPass(*device);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(shaders.ShadowMapsValid());
    shaders.SetFrame(*device, frame, *basic, &assets);
    Texture2D puff(*device, 2, 2);

    ShaderEffect* particle = shaders.UltraParticleWith(&puff, 1.01f, Vector3(0.2f, 0.3f, 0.4f), true, 0.5f);
    ASSERT_EQ(particle, shaders.UltraParticleProgram());
    RecordedProgram& particles = RecordOf(*particle);
    EXPECT_EQ(Bound(particles, 0), RendererOf(puff));
    EXPECT_EQ(Bound(particles, 1), RendererOf(*shaders.ShadowMap(0)));
    EXPECT_EQ(Bound(particles, 2), RendererOf(*shaders.ShadowMap(1)));
    EXPECT_EQ(particles.Uniform("uGlow"), std::vector<float>{1.01f});
    EXPECT_EQ(particles.Uniform("uAlpha"), std::vector<float>{0.5f});
    EXPECT_EQ(particles.Uniform("uGi"), (std::vector<float>{0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(particles.Uniform("uColorIsGi"), std::vector<float>{1});
    particles.textures.clear();
    shaders.UltraParticleWith(nullptr, 1.0f, Vector3(), false, 1.0f);
    EXPECT_EQ(Bound(particles, 0), nullptr) << "a null texture keeps the bound one";
    EXPECT_EQ(particles.Uniform("uColorIsGi"), std::vector<float>{0});

    ShaderEffect* sprite = shaders.SpriteWith(&puff, 0.25f, 2.0f, Vector3(1, 0.5f, 0.25f));
    ASSERT_EQ(sprite, shaders.UltraSpriteProgram());
    const RecordedProgram& sprites = RecordOf(*sprite);
    EXPECT_EQ(Bound(sprites, 0), RendererOf(puff));
    EXPECT_EQ(Bound(sprites, 1), RendererOf(*shaders.ShadowMap(0)));
    EXPECT_EQ(sprites.Uniform("uGlow"), std::vector<float>{2});
    EXPECT_EQ(sprites.Uniform("uAlpha"), std::vector<float>{0.25f});
    EXPECT_EQ(sprites.Uniform("uGi"), (std::vector<float>{1, 0.5f, 0.25f}));
    EXPECT_EQ(sprites.Uniform("uColorIsGi"), std::vector<float>{0});
    EXPECT_EQ(RecordOf(*shaders.Sprite()).uniforms.count("uAlpha"), 0u);

    EXPECT_EQ(shaders.UltraSprite(shaders.Model(), nullptr, 3.0f), shaders.Model());
    EXPECT_EQ(RecordOf(*shaders.Model()).Uniform("uGlow"), std::vector<float>{3});
    EXPECT_EQ(shaders.UltraSprite(nullptr, &puff, 3.0f), nullptr);

    // Without valid maps the billboard samples none.
    shaders.ClearShadows();
    shaders.SetFrame(*device, frame, *basic, &assets);
    particles.textures.clear();
    shaders.UltraParticleWith(nullptr, 0.0f, Vector3(), false, 1.0f);
    EXPECT_TRUE(particles.textures.empty());

    frame.ultraOn = false;
    shaders.SetFrame(*device, frame, *basic, &assets);
    EXPECT_EQ(shaders.UltraParticleWith(&puff, 0, Vector3(), false, 1), nullptr);
    EXPECT_EQ(shaders.UltraSprite(shaders.UltraSpriteProgram(), &puff, 0), nullptr);
    EXPECT_EQ(shaders.SpriteWith(&puff, 1, 0, Vector3()), shaders.Sprite());
}

TEST_F(SceneShadersUltraTest, LitMeshesUseTheUltraReliefWithoutTerrainMaps)
{
    assets.terrainNormalMap = normalMap.get();
    assets.terrainSurfaceMap = surfaceMap.get();
    for (bool withOcclusion : {false, true}) {
        assets.screenOcclusion = withOcclusion ? occlusion.get() : nullptr;
        SceneShaders shaders;
        StartFrame(shaders);
        Texture2D grass(*device, 2, 2);
        const Matrix world = Matrix::CreateTranslation(3, 4, 5);
        ShaderEffect* lit = shaders.LitWith(&grass, world);
        ASSERT_EQ(lit, shaders.UltraRelief());
        EXPECT_EQ(lit->getWorldProperty(), world);
        EXPECT_EQ(Bound(RecordOf(*lit), 0), RendererOf(grass));
        EXPECT_EQ(RecordOf(*lit).Uniform("uMaps"), (std::vector<float>{0, 0, withOcclusion ? 1.0f : 0.0f, 0}));
    }
}

TEST_F(SceneShadersUltraTest, UltraModelsTakeARoughnessFromTheSpecularPower)
{
    SceneShaders shaders;
    EXPECT_EQ(shaders.ModelSurface(), Vector3(0.55f, 0, 1));
    StartFrame(shaders);
    SkinnedEffect skinned(*device);
    skinned.setDiffuseColorProperty(Vector3(0.7f, 0.6f, 0.5f));
    const std::vector<Matrix> bones(3, Matrix::CreateTranslation(1, 0, 0));
    const Matrix world = Matrix::CreateTranslation(0, 9, 0);
    struct Case {
        float specularPower;
        float roughness;
    };
    const std::vector<Case> cases = {
        {16.0f, std::sqrt(2.0f / 18.0f)},
        {0.25f, std::sqrt(2.0f / 3.0f)}, // the power counts as at least 1
        {1000.0f, 0.12f},
        {-5.0f, std::sqrt(2.0f / 3.0f)},
    };
    for (const Case& c : cases) {
        skinned.setSpecularPowerProperty(c.specularPower);
        ASSERT_TRUE(shaders.PrepareModel(skinned, bones, world, 0.75f, false, Vector3()));
        EXPECT_EQ(shaders.ModelSurface(), Vector3(c.roughness, 0, 1)) << c.specularPower;
        shaders.SetPartMaterial(nullptr);
        const RecordedProgram& model = RecordOf(*shaders.UltraModel());
        EXPECT_EQ(model.Uniform("uSurface"), (std::vector<float>{c.roughness, 0, 1, 0})) << c.specularPower;
        EXPECT_EQ(model.Uniform("uGlow"), (std::vector<float>{0, 0, 0}));
        EXPECT_EQ(model.Uniform("uMatInfo"), (std::vector<float>{0, 0, 0, 0}));
    }
    const RecordedProgram& model = RecordOf(*shaders.UltraModel());
    EXPECT_EQ(shaders.UltraModel()->getWorldProperty(), world);
    EXPECT_EQ(model.Uniform("uBones").size(), 48u);
    EXPECT_EQ(model.Uniform("uDiffuse"), (std::vector<float>{0.7f, 0.6f, 0.5f}));
    EXPECT_EQ(model.Uniform("uMaterial"), (std::vector<float>{1, 0.75f}));
    EXPECT_TRUE(RecordOf(*shaders.Model()).uniforms.count("uBones") == 0) << "the standard program is untouched";
}

TEST_F(SceneShadersUltraTest, PartSurfaceValuesAreMappedAndClamped)
{
    SceneShaders shaders;
    StartFrame(shaders);
    ProceduralMaterial plain;
    plain.hasSurface = true;
    plain.surface = {0.5f, 0.5f, 0.5f}; // specular level, smoothness, metalness
    plain.glow = Vector3(0.2f, 0.4f, 0);
    ProceduralMaterial extreme = plain;
    extreme.surface = {3.0f, -1.0f, 2.0f};
    ProceduralMaterial glossy = plain;
    glossy.surface = {-1.0f, 1.0f, -0.5f};
    ProceduralMaterial withoutSurface = plain;
    withoutSurface.hasSurface = false;
    withoutSurface.hasColour = true;
    withoutSurface.layerCount = 1;

    struct Case {
        const char* what;
        const ProceduralMaterial* material;
        std::vector<float> surface;
        std::vector<float> glow;
    };
    const std::vector<Case> cases = {
        {"middling", &plain, {1.0f - 0.85f * 0.5f, 1.2f * 0.5f, 1.0f, 0}, {0.2f * 2.5f, 0.4f * 2.5f, 0}},
        {"past every limit", &extreme, {0.95f, 1, 2, 0}, {0.2f * 2.5f, 0.4f * 2.5f, 0}},
        {"fully smooth", &glossy, {1.0f - 0.85f, 0, 0, 0}, {0.2f * 2.5f, 0.4f * 2.5f, 0}},
        {"no surface values", &withoutSurface, {0.55f, 0, 1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        shaders.SetPartMaterial(c.material);
        const RecordedProgram& model = RecordOf(*shaders.UltraModel());
        EXPECT_EQ(model.Uniform("uSurface"), c.surface) << c.what;
        EXPECT_EQ(model.Uniform("uGlow"), c.glow) << c.what;
    }
    EXPECT_EQ(RecordOf(*shaders.UltraModel()).Uniform("uMatInfo"), (std::vector<float>{1, 0, 0, 0.5f}))
        << "the material's layers still reach the Ultra program";
}

TEST_F(SceneShadersUltraTest, BeginGeometryLoadsTheFrameIntoTheGeometryPrograms)
{
    SceneShaders shaders;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(shaders.BeginGeometry(*device, frame)) << "prepares both sets itself";
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(shaders.Ready());
    EXPECT_FALSE(shaders.UltraActive()) << "only SetFrame activates the main-pass programs";
    for (ShaderEffect* program : {shaders.GeometrySolid(), shaders.GeometryCutout(), shaders.GeometryModel(),
             shaders.GeometryTerrain(), shaders.GeometryRelief(), shaders.GeometryWater()}) {
        EXPECT_EQ(program->getWorldProperty(), Matrix::getIdentityProperty());
        EXPECT_EQ(program->getViewProperty(), frame.view);
        EXPECT_EQ(program->getProjectionProperty(), frame.projection);
    }
    for (ShaderEffect* program : {shaders.GeometrySolid(), shaders.GeometryCutout(), shaders.GeometryModel(),
             shaders.GeometryTerrain(), shaders.GeometryRelief()})
        EXPECT_EQ(RecordOf(*program).Uniform("uReflect"), std::vector<float>{0});
    EXPECT_EQ(RecordOf(*shaders.GeometryWater()).Uniform("uTime"), std::vector<float>{12.5f});
    EXPECT_EQ(RecordOf(*shaders.GeometryCutout()).ints.at("uTexture"), 0);
    EXPECT_EQ(RecordOf(*shaders.GeometryTerrain()).ints.at("uSurfaceMap"), 4);
    EXPECT_EQ(RecordOf(*shaders.GeometryRelief()).ints.at("uSurfaceMap"), 4);

    const Matrix world = Matrix::CreateTranslation(7, 8, 9);
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(56), std::size_t(57)}) {
        std::vector<Matrix> bones(count, Matrix::CreateTranslation(float(count), 0, 0));
        const bool fits = count >= 1 && count <= 56;
        ShaderEffect* program = shaders.SkinnedGeometry(bones, world);
        ASSERT_EQ(program != nullptr, fits) << count;
        if (!fits)
            continue;
        EXPECT_EQ(program, shaders.GeometryModel());
        EXPECT_EQ(program->getWorldProperty(), world);
        EXPECT_EQ(RecordOf(*program).Uniform("uBones").size(), 16 * count);
    }
}

TEST_F(SceneShadersUltraTest, GeometryIsRefusedWhenEitherProgramSetIsMissing)
{
    struct Case {
        const char* what;
        std::string brokenFragmentPart;
    };
    const std::vector<Case> cases = {
        {"a standard program", "uniform float uAlpha;\nin vec2 vUv;\nvoid main()"},
        {"a geometry program", "mirror"},
    };
    for (const Case& c : cases) {
        script.programs.clear();
        script.errorFor = [&c](const std::string& fragment) {
            return GameRenderTest::Contains(fragment, c.brokenFragmentPart) ? "broken" : "";
        };
        SceneShaders shaders;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(shaders.BeginGeometry(*device, frame)) << c.what;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(shaders.SkinnedGeometry({Matrix::getIdentityProperty()}, Matrix::getIdentityProperty()), nullptr)
            << c.what;
    }
}

} // namespace
