#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureFilter.h"
#include "framework/graphics/Viewport.h"
#include "game/render/ProceduralMaterial.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneShaders.h"
#include "game/render/tests/ShaderDeviceFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameRenderTest::Contains;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::SkinnedEffect;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::TextureFilter;
using Microsoft::Xna::Framework::Graphics::Viewport;
using OmbrixDravlin::Game::ProceduralMaterial;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::ScenePointLight;
using OmbrixDravlin::Game::SceneShaders;

class SceneShadersTest : public GameRenderTest::ShaderDeviceFixture {
protected:
    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        environment.Unset("OMBRIX_EFFECTS_DEBUG");
        basic = std::make_unique<BasicEffect>(*device);
        atlas = std::make_unique<Texture2D>(*device, 4, 4);
        basic->setTextureProperty(atlas.get());
        basic->setWorldProperty(Matrix::CreateTranslation(1, 2, 3));
        frame.view = Matrix::CreateTranslation(0, 0, -5);
        frame.projection = Matrix::CreateScale(3);
        frame.cameraPosition = Vector3(0, 20, 10);
        frame.cameraTarget = Vector3(0, 0, 0);
        frame.effectsOn = true;
        frame.fogColour = Vector3(0.1f, 0.2f, 0.3f);
        frame.fogStart = 20;
        frame.fogEnd = 120;
    }

    void TearDown() override
    {
        basic.reset();
        atlas.reset();
        ShaderDeviceFixture::TearDown();
    }

    bool PrepareQuietly(SceneShaders& shaders)
    {
        testing::internal::CaptureStdout();
        const bool ready = shaders.Prepare(*device);
        log = testing::internal::GetCapturedStdout();
        return ready;
    }

    void ShadowFrame(SceneShaders& shaders, bool drawFar)
    {
        shaders.BeginShadowPass(*device, frame, 0);
        if (drawFar)
            shaders.BeginShadowPass(*device, frame, 1);
        shaders.EndShadowPass(*device);
    }

    static std::vector<float> Floats(const Matrix& m)
    {
        std::vector<float> floats(16);
        m.ToColumnMajor(floats.data());
        return floats;
    }

    std::unique_ptr<BasicEffect> basic;
    std::unique_ptr<Texture2D> atlas;
    SceneFrame frame;
    std::string log;
};

TEST_F(SceneShadersTest, PrepareCompilesTheEightProgramsOnceAndMakesTheShadowMaps)
{
    SceneShaders shaders;
    EXPECT_EQ(shaders.ShadowMapSize(), 2048);
    ASSERT_TRUE(PrepareQuietly(shaders));
    EXPECT_EQ(log, "");
    EXPECT_TRUE(shaders.Prepare(*device));
    EXPECT_EQ(script.programs.size(), 8u) << "a second Prepare compiles nothing";
    EXPECT_EQ(shaders.ShadowMapSize(), 1024);
    for (int cascade : {0, 1}) {
        ASSERT_NE(shaders.ShadowMap(cascade), nullptr);
        EXPECT_EQ(shaders.ShadowMap(cascade)->getWidthProperty(), 1024);
    }
    for (ShaderEffect* program :
        {shaders.Terrain(), shaders.Relief(), shaders.Cutout(), shaders.Model(), shaders.Sprite()}) {
        const GameRenderTest::RecordedProgram& record = RecordOf(*program);
        EXPECT_EQ(record.ints.at("uTexture"), 0);
        EXPECT_EQ(record.ints.at("uShadowMap"), 1);
        EXPECT_EQ(record.ints.at("uShadowMapFar"), 2);
    }
    EXPECT_TRUE(RecordOf(*shaders.ShadowSolid()).ints.empty()) << "depth programs sample no shadow map";
}

TEST_F(SceneShadersTest, OneBrokenProgramLeavesEverythingUnavailableForGood)
{
    script.errorFor = [](const std::string& fragment) {
        return Contains(fragment, "uAlpha") ? "sprite broken" : "";
    };
    SceneShaders shaders;
    EXPECT_FALSE(PrepareQuietly(shaders));
    EXPECT_EQ(log, "OmbrixDravlinVRA: 3D effects: the sprite shader did not compile: sprite broken\n");
    EXPECT_EQ(script.programs.size(), 8u) << "all eight are attempted";
    EXPECT_FALSE(shaders.Prepare(*device));
    EXPECT_EQ(script.programs.size(), 8u) << "never retried";
    EXPECT_EQ(shaders.ShadowMap(0), nullptr);

    const std::vector<Matrix> bones(3, Matrix::getIdentityProperty());
    shaders.BeginShadowPass(*device, frame, 0);
    EXPECT_FALSE(shaders.InShadowPass());
    EXPECT_EQ(shaders.SkinnedCaster(bones, Matrix::getIdentityProperty()), nullptr);
    shaders.EndShadowPass(*device);
    shaders.SetFrame(*device, frame, *basic, nullptr);
    EXPECT_EQ(RecordOf(*shaders.Terrain()).uniforms.count("uFog"), 0u);
    SkinnedEffect skinned(*device);
    EXPECT_FALSE(shaders.PrepareModel(skinned, bones, Matrix::getIdentityProperty(), 1, false, Vector3()));
    shaders.SetPartMaterial(nullptr);
    EXPECT_EQ(RecordOf(*shaders.Model()).uniforms.count("uMatInfo"), 0u);
    EXPECT_EQ(shaders.SpriteWith(atlas.get(), 1, 0, Vector3(1, 1, 1)), nullptr);
    EXPECT_EQ(shaders.LitWith(atlas.get(), Matrix::getIdentityProperty()), nullptr);
}

TEST_F(SceneShadersTest, DebugViewIsReadOnceFromTheEnvironmentByExactName)
{
    struct Case {
        const char* value; // null: unset
        float view;
    };
    const std::vector<Case> cases = {
        {nullptr, 0}, {"shadow", 1}, {"occlusion", 2}, {"gi", 3}, {"sprites", 4},
        {"Shadow", 0}, {"shadow ", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        if (c.value == nullptr)
            environment.Unset("OMBRIX_EFFECTS_DEBUG");
        else
            environment.Set("OMBRIX_EFFECTS_DEBUG", c.value);
        SceneShaders shaders;
        ASSERT_TRUE(PrepareQuietly(shaders));
        EXPECT_EQ(shaders.DebugView(), c.view) << (c.value ? c.value : "unset");
        shaders.SetFrame(*device, frame, *basic, nullptr);
        EXPECT_EQ(RecordOf(*shaders.Terrain()).Uniform("uDebug"), std::vector<float>{c.view});
    }
}

TEST_F(SceneShadersTest, MissingShadowMapsAreReportedAndTheProgramsStayUsable)
{
    renderer().renderTargetFormatClasses[0] = 2; // Color: not renderable
    SceneShaders shaders;
    EXPECT_TRUE(PrepareQuietly(shaders));
    EXPECT_EQ(log.rfind("OmbrixDravlinVRA: 3D effects: no shadow map (", 0), 0u) << log;
    EXPECT_EQ(log.substr(log.size() - 3), ").\n");
    EXPECT_EQ(shaders.ShadowMap(0), nullptr);
    EXPECT_EQ(shaders.ShadowMap(1), nullptr);
    const Viewport before = device->getViewportProperty();
    ShadowFrame(shaders, true);
    EXPECT_FALSE(shaders.ShadowMapsValid());
    EXPECT_EQ(device->getViewportProperty().getWidthProperty(), before.getWidthProperty())
        << "a refused pass leaves the viewport alone";
    shaders.SetFrame(*device, frame, *basic, nullptr);
    EXPECT_EQ(RecordOf(*shaders.Terrain()).Uniform("uShadow")[0], 0.0f);
}

TEST_F(SceneShadersTest, ShadowsAreSampledOnlyOnceTheFarCascadeHasBeenDrawn)
{
    frame.cascadeTint = true;
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    struct Step {
        const char* what;
        bool drawFar;
        bool cleared;
        bool valid;
    };
    const std::vector<Step> steps = {
        {"near only, far never drawn", false, false, false},
        {"near and far", true, false, true},
        {"near only after a far pass", false, false, true},
        {"shadows switched off, near only", false, true, false},
    };
    for (const Step& step : steps) {
        if (step.cleared)
            shaders.ClearShadows();
        ShadowFrame(shaders, step.drawFar);
        RecordOf(*shaders.Terrain()).textures.clear();
        EXPECT_FALSE(shaders.InShadowPass()) << step.what;
        EXPECT_EQ(shaders.ShadowMapsValid(), step.valid) << step.what;
        shaders.SetFrame(*device, frame, *basic, nullptr);
        const GameRenderTest::RecordedProgram& terrain = RecordOf(*shaders.Terrain());
        const float on = step.valid ? 1.0f : 0.0f;
        EXPECT_EQ(terrain.Uniform("uShadow"), (std::vector<float>{on, 1.0f / 1024, 0.00008f, 0.55f})) << step.what;
        EXPECT_EQ(terrain.Uniform("uCascades"), std::vector<float>{on}) << step.what;
        EXPECT_EQ(terrain.textures.count(1), step.valid ? 1u : 0u) << step.what;
    }
}

TEST_F(SceneShadersTest, ShadowPassBindsItsMapAndPutsTheViewportBack)
{
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    device->setViewportProperty(Viewport(10, 20, 300, 200));
    renderer().calls.clear();
    shaders.BeginShadowPass(*device, frame, 0);
    shaders.BeginShadowPass(*device, frame, 1);
    EXPECT_TRUE(shaders.InShadowPass());
    EXPECT_EQ(shaders.ShadowSolid()->getViewProperty() * shaders.ShadowSolid()->getProjectionProperty(),
        shaders.LightViewProj(1));
    shaders.EndShadowPass(*device);
    shaders.BeginShadowPass(*device, frame, 2);
    EXPECT_FALSE(shaders.InShadowPass()) << "only cascades 0 and 1 exist";
    EXPECT_EQ(CallsStartingWith("SetRenderTarget").size(), 3u);
    int whiteClears = 0;
    for (const std::string& call : CallsStartingWith("Clear"))
        whiteClears += Contains(call, " 1 1 1 1") ? 1 : 0;
    EXPECT_EQ(whiteClears, 2) << "white is the farthest depth";
    const Viewport& after = device->getViewportProperty();
    EXPECT_EQ(after.getXProperty(), 10);
    EXPECT_EQ(after.getWidthProperty(), 300);
    EXPECT_EQ(shaders.CascadeExtent(0), 44.0f);
    EXPECT_EQ(shaders.CascadeExtent(1), 160.0f);
}

// The light matrix keeps the world on whole texels and centres each cascade.
TEST_F(SceneShadersTest, CascadesAreCentredAndSnappedToWholeTexels)
{
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 target;
        Vector3 farCentre;
    };
    const std::vector<Case> cases = {
        {"looking along +x", Vector3(-10, 5, 7.7f), Vector3(3.3f, 1, 7.7f), Vector3(51.3f, 1, 7.7f)},
        {"looking straight down", Vector3(2.0005f, 30, -4.0005f), Vector3(2, 0, -4), Vector3(2, 0, -4)},
        {"moved by less than a texel", Vector3(-10, 5, 7.71f), Vector3(3.31f, 1, 7.71f), Vector3(51.31f, 1, 7.71f)},
    };
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    for (const Case& c : cases) {
        frame.cameraPosition = c.position;
        frame.cameraTarget = c.target;
        ShadowFrame(shaders, true);
        for (int cascade : {0, 1}) {
            const Matrix& lightViewProj = shaders.LightViewProj(cascade);
            const Vector3 centre = cascade == 0 ? c.target : c.farCentre;
            const Vector3 clip = Vector3::Transform(centre, lightViewProj);
            const float texel = 2.0f / 1024; // in clip units
            EXPECT_LE(std::abs(clip.X), texel * 1.01f) << c.what << ", cascade " << cascade;
            EXPECT_LE(std::abs(clip.Y), texel * 1.01f) << c.what << ", cascade " << cascade;
            // The world origin falls on the texel grid.
            for (float offset : {lightViewProj.M41, lightViewProj.M42}) {
                const float texels = offset / texel;
                EXPECT_NEAR(texels, std::round(texels), 0.02) << c.what << ", cascade " << cascade;
            }
        }
    }
}

TEST_F(SceneShadersTest, SetFrameLoadsTheSharedUniformsIntoEveryMainProgram)
{
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    for (int i = 0; i < 11; ++i)
        frame.pointLights.push_back(ScenePointLight{Vector3(float(i), 1, 2), Vector3(0.5f, 0.25f, float(i)), 3.0f});
    frame.pointLights[1].radius = 0.0f;
    frame.effectsOn = false;
    shaders.SetFrame(*device, frame, *basic, nullptr);

    EXPECT_EQ(device->getSamplerStatesProperty()[1].getFilterProperty(), TextureFilter::Point);
    EXPECT_EQ(device->getSamplerStatesProperty()[2].getFilterProperty(), TextureFilter::Point);
    const Vector3 sun = SceneShaders::SunDirection();
    EXPECT_NEAR(sun.X, -0.3958f, 1e-4);
    EXPECT_NEAR(sun.Y, -0.8796f, 1e-4);
    EXPECT_NEAR(sun.Z, 0.2639f, 1e-4);

    for (ShaderEffect* program :
        {shaders.Terrain(), shaders.Relief(), shaders.Cutout(), shaders.Model(), shaders.Sprite()}) {
        const GameRenderTest::RecordedProgram& record = RecordOf(*program);
        EXPECT_EQ(program->getViewProperty(), frame.view);
        EXPECT_EQ(program->getProjectionProperty(), frame.projection);
        EXPECT_EQ(record.Uniform("uLightViewProj"), Floats(shaders.LightViewProj(0)));
        EXPECT_EQ(record.Uniform("uShadowFar"), (std::vector<float>{1.0f / 1024, 0.0003f}));
        EXPECT_EQ(record.Uniform("uFogColor"), (std::vector<float>{0.1f, 0.2f, 0.3f}));
        EXPECT_EQ(record.Uniform("uFog"), (std::vector<float>{20, 120, 0}));
        EXPECT_EQ(record.ints.at("uPointCount"), 8) << "lights past the eighth are left out";
        const std::vector<float> positions = record.Uniform("uPointPos");
        ASSERT_EQ(positions.size(), 24u);
        EXPECT_EQ(positions[21], 7.0f);
        const std::vector<float> radii = record.Uniform("uPointRadius");
        ASSERT_EQ(radii.size(), 8u);
        EXPECT_EQ(radii[0], 3.0f);
        EXPECT_EQ(radii[1], 0.01f);
    }
    for (ShaderEffect* program : {shaders.Terrain(), shaders.Relief(), shaders.Cutout()}) {
        EXPECT_EQ(program->getWorldProperty(), basic->getWorldProperty());
        EXPECT_EQ(RecordOf(*program).textures.at(0), atlas->GetTextureRendererInternal().get());
        EXPECT_EQ(RecordOf(*program).Uniform("uLight"), (std::vector<float>{0.63f, 0.42f}));
        EXPECT_EQ(RecordOf(*program).Uniform("uLightDir"), (std::vector<float>{sun.X, sun.Y, sun.Z}));
    }
    EXPECT_EQ(shaders.Sprite()->getWorldProperty(), Matrix::getIdentityProperty());
    EXPECT_EQ(RecordOf(*shaders.Model()).Uniform("uEye"), (std::vector<float>{0, 20, 10}));

    frame.pointLights.resize(2);
    shaders.SetFrame(*device, frame, *basic, nullptr);
    const GameRenderTest::RecordedProgram& terrain = RecordOf(*shaders.Terrain());
    EXPECT_EQ(terrain.ints.at("uPointCount"), 2);
    EXPECT_EQ(terrain.Uniform("uPointPos")[6], 0.0f) << "unused entries are zero, not left over";
}

TEST_F(SceneShadersTest, SkinnedDrawsTakeOneToFiftySixBones)
{
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    SkinnedEffect skinned(*device);
    const Matrix world = Matrix::CreateTranslation(5, 6, 7);
    shaders.SetFrame(*device, frame, *basic, nullptr);
    shaders.BeginShadowPass(*device, frame, 0);
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(56), std::size_t(57)}) {
        std::vector<Matrix> bones;
        for (std::size_t i = 0; i < count; ++i)
            bones.push_back(Matrix::CreateTranslation(float(i), 0, 0));
        const bool fits = count >= 1 && count <= 56;
        ShaderEffect* caster = shaders.SkinnedCaster(bones, world);
        EXPECT_EQ(caster != nullptr, fits) << count;
        EXPECT_EQ(shaders.PrepareModel(skinned, bones, world, 1, false, Vector3()), fits) << count;
        if (!fits)
            continue;
        EXPECT_EQ(caster, shaders.ShadowModel());
        EXPECT_EQ(caster->getWorldProperty(), world);
        for (ShaderEffect* program : {shaders.ShadowModel(), shaders.Model()}) {
            const std::vector<float> uploaded = RecordOf(*program).Uniform("uBones");
            ASSERT_EQ(uploaded.size(), 16 * count);
            EXPECT_EQ(uploaded[16 * (count - 1) + 12], float(count - 1)) << "M41 of the last bone";
        }
    }
    shaders.EndShadowPass(*device);
    EXPECT_EQ(shaders.SkinnedCaster({Matrix::getIdentityProperty()}, world), nullptr) << "outside a shadow pass";
}

TEST_F(SceneShadersTest, PrepareModelLoadsTheStockEffectsLightsAndMaterial)
{
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    shaders.SetFrame(*device, frame, *basic, nullptr);
    SkinnedEffect skinned(*device);
    skinned.setAmbientLightColorProperty(Vector3(0.1f, 0.1f, 0.2f));
    skinned.getDirectionalLight0Property()->setEnabledProperty(true);
    skinned.getDirectionalLight0Property()->setDirectionProperty(Vector3(0, 0, -2));
    skinned.getDirectionalLight0Property()->setDiffuseColorProperty(Vector3(1, 0.5f, 0.25f));
    skinned.getDirectionalLight0Property()->setSpecularColorProperty(Vector3(0.3f, 0.3f, 0.3f));
    skinned.getDirectionalLight1Property()->setEnabledProperty(false);
    skinned.getDirectionalLight1Property()->setDirectionProperty(Vector3(0, 0, 0));
    skinned.getDirectionalLight1Property()->setDiffuseColorProperty(Vector3(1, 1, 1));
    skinned.setDiffuseColorProperty(Vector3(0.7f, 0.6f, 0.5f));
    skinned.setSpecularColorProperty(Vector3(0.2f, 0.2f, 0.2f));
    skinned.setEmissiveColorProperty(Vector3(0.05f, 0, 0));
    skinned.setSpecularPowerProperty(0.25f);
    const std::vector<Matrix> bones(2, Matrix::getIdentityProperty());

    struct Case {
        bool useTint;
        std::vector<float> diffuse;
        std::vector<float> specular;
    };
    const std::vector<Case> cases = {
        {false, {0.7f, 0.6f, 0.5f}, {0.2f, 0.2f, 0.2f}},
        {true, {0.9f, 0.1f, 0.1f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(shaders.PrepareModel(skinned, bones, Matrix::getIdentityProperty(), 0.5f, c.useTint,
            Vector3(0.9f, 0.1f, 0.1f)));
        const GameRenderTest::RecordedProgram& model = RecordOf(*shaders.Model());
        EXPECT_EQ(model.Uniform("uAmbient"), (std::vector<float>{0.1f, 0.1f, 0.2f}));
        EXPECT_EQ(model.Uniform("uKeyDir"), (std::vector<float>{0, 0, -1})) << "normalised";
        EXPECT_EQ(model.Uniform("uKeyColor"), (std::vector<float>{1, 0.5f, 0.25f}));
        EXPECT_EQ(model.Uniform("uKeySpecular"), (std::vector<float>{0.3f, 0.3f, 0.3f}));
        EXPECT_EQ(model.Uniform("uFillDir"), (std::vector<float>{0, -1, 0})) << "a zero direction points down";
        EXPECT_EQ(model.Uniform("uFillColor"), (std::vector<float>{0, 0, 0})) << "disabled";
        EXPECT_EQ(model.Uniform("uDiffuse"), c.diffuse) << c.useTint;
        EXPECT_EQ(model.Uniform("uSpecular"), c.specular) << c.useTint;
        EXPECT_EQ(model.Uniform("uEmissive"), (std::vector<float>{0.05f, 0, 0}));
        EXPECT_EQ(model.Uniform("uMaterial"), (std::vector<float>{1, 0.5f})) << "specular power at least 1";
    }
}

TEST_F(SceneShadersTest, SpritesAndLitMeshesKeepTheBoundTextureWhenGivenNone)
{
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    Texture2D other(*device, 2, 2);
    ShaderEffect* sprite = shaders.SpriteWith(&other, 0.4f, 2.0f, Vector3(1, 1, 1));
    ASSERT_EQ(sprite, shaders.Sprite());
    EXPECT_EQ(RecordOf(*sprite).textures.at(0), other.GetTextureRendererInternal().get());
    EXPECT_EQ(RecordOf(*sprite).Uniform("uAlpha"), std::vector<float>{0.4f});
    shaders.SpriteWith(nullptr, 0.8f, 1.0f, Vector3(1, 1, 1));
    EXPECT_EQ(RecordOf(*sprite).textureBinds, 1);
    EXPECT_EQ(RecordOf(*sprite).Uniform("uAlpha"), std::vector<float>{0.8f});

    const Matrix world = Matrix::CreateScale(2);
    ShaderEffect* lit = shaders.LitWith(nullptr, world);
    ASSERT_EQ(lit, shaders.Relief());
    EXPECT_EQ(lit->getWorldProperty(), world);
    EXPECT_EQ(RecordOf(*lit).textureBinds, 0);
    shaders.LitWith(&other, world);
    EXPECT_EQ(RecordOf(*lit).textures.at(0), other.GetTextureRendererInternal().get());
}

TEST_F(SceneShadersTest, PartMaterialsFillTheirSlotsAndOneLayerRepeatsInTheSecond)
{
    SceneShaders shaders;
    ASSERT_TRUE(PrepareQuietly(shaders));
    ProceduralMaterial twoLayers;
    twoLayers.hasColour = true;
    twoLayers.colour = Vector3(0.9f, 0.8f, 0.7f);
    twoLayers.layerCount = 2;
    twoLayers.layers[0] = {1, Vector3(1, 0, 0), 2.0f, 3.0f, 0.5f, 2, 0.25f};
    twoLayers.layers[1] = {3, Vector3(0, 0, 1), 5.0f, 6.0f, 0.75f, 1, 0.125f};
    twoLayers.bumpKind = 2;
    twoLayers.bump = {0.3f, 9.0f, 0.6f};
    ProceduralMaterial oneLayer = twoLayers;
    oneLayer.layerCount = 1;
    ProceduralMaterial noLayerCount = twoLayers;
    noLayerCount.layerCount = -3;
    ProceduralMaterial bumpOnly = twoLayers;
    bumpOnly.hasColour = false;
    ProceduralMaterial plain = bumpOnly;
    plain.bumpKind = 0;

    const std::vector<float> firstLayer = {1, 2, 3, 0.5f};
    const std::vector<float> secondLayer = {3, 5, 6, 0.75f};
    struct Case {
        const char* what;
        const ProceduralMaterial* material;
        std::vector<float> info;
        std::vector<float> slot1;
        std::vector<float> axes;
    };
    const std::vector<Case> cases = {
        {"two layers", &twoLayers, {2, 2, 0.3f, 0.6f}, secondLayer, {2, 0.25f, 1, 0.125f}},
        {"one layer", &oneLayer, {1, 2, 0.3f, 0.6f}, firstLayer, {2, 0.25f, 2, 0.25f}},
        {"negative layer count", &noLayerCount, {0, 2, 0.3f, 0.6f}, firstLayer, {2, 0.25f, 2, 0.25f}},
        {"bump without colour", &bumpOnly, {0, 2, 0.3f, 0.6f}, secondLayer, {2, 0.25f, 1, 0.125f}},
        {"neither colour nor bump", &plain, {0, 0, 0, 0}, {}, {}},
        {"no material", nullptr, {0, 0, 0, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        RecordOf(*shaders.Model()).uniforms.clear();
        shaders.SetPartMaterial(c.material);
        const GameRenderTest::RecordedProgram& model = RecordOf(*shaders.Model());
        EXPECT_EQ(model.Uniform("uMatInfo"), c.info) << c.what;
        EXPECT_EQ(model.Uniform("uMatLayer1"), c.slot1) << c.what;
        EXPECT_EQ(model.Uniform("uMatAxes"), c.axes) << c.what;
        if (c.slot1.empty())
            continue;
        EXPECT_EQ(model.Uniform("uMatColour0"), (std::vector<float>{0.9f, 0.8f, 0.7f})) << c.what;
        EXPECT_EQ(model.Uniform("uMatLayer0"), firstLayer) << c.what;
        EXPECT_EQ(model.Uniform("uMatColour1"), (std::vector<float>{1, 0, 0})) << c.what;
        EXPECT_EQ(model.Uniform("uMatColour2"), c.slot1 == secondLayer ? (std::vector<float>{0, 0, 1})
                                                                       : (std::vector<float>{1, 0, 0}))
            << c.what;
    }
}

} // namespace
