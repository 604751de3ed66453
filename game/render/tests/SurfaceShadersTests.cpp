#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/Texture2D.h"
#include "game/render/CompileShaderEffect.h"
#include "game/render/GlslPreamble.h"
#include "game/render/SceneFrame.h"
#include "game/render/SurfaceShaders.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/tests/ShaderDeviceFixture.h"
#include "testsupport/GlslangValidator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GameRenderTest::Contains;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using OmbrixDravlin::Game::CompileShaderEffect;
using OmbrixDravlin::Game::GlslPreamble;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::SurfaceShaders;
using OmbrixDravlin::Game::UltraSceneAssets;

// The programs are told apart by their own main's first line.
bool IsUltra(const std::string& fragment)
{
    return Contains(fragment, "uniform sampler2D uEnv;");
}

bool IsWater(const std::string& fragment)
{
    return Contains(fragment, "WaterView w = ViewWater();");
}

class CompileShaderEffectTest : public GameRenderTest::ShaderDeviceFixture {};

TEST_F(CompileShaderEffectTest, PreambleGoesInFrontOfBothTextsAndInvariantInFrontOfTheVertexBody)
{
    struct Case {
        int dialect;
        std::string vertex;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {1, "#version 330 core\ninvariant gl_Position;\nVS", "#version 330 core\nFS"},
        {2, "#version 300 es\nprecision highp float;\ninvariant gl_Position;\nVS",
            "#version 300 es\nprecision highp float;\nFS"},
    };
    for (const Case& c : cases) {
        script.dialect = c.dialect;
        script.programs.clear();
        testing::internal::CaptureStdout();
        const std::unique_ptr<ShaderEffect> effect = CompileShaderEffect(*device, "the test shader", "VS", "FS");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_NE(effect, nullptr) << "dialect " << c.dialect;
        EXPECT_TRUE(effect->IsEffectValid());
        ASSERT_EQ(script.programs.size(), 1u);
        EXPECT_EQ(script.programs[0]->vertex, c.vertex);
        EXPECT_EQ(script.programs[0]->fragment, c.fragment);
    }
}

TEST_F(CompileShaderEffectTest, FailuresGiveNullAndOneLineNamingTheShader)
{
    struct Case {
        const char* what;
        int dialect;
        std::string error;
        std::string thrown;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"no GLSL", 0, "", "", "OmbrixDravlinVRA: 3D effects: no GLSL on this renderer, the test shader left out.\n"},
        {"a dialect without GLSL preamble", 3, "", "",
            "OmbrixDravlinVRA: 3D effects: no GLSL on this renderer, the test shader left out.\n"},
        {"compile error", 1, "0:3(7): error: syntax error", "",
            "OmbrixDravlinVRA: 3D effects: the test shader did not compile: 0:3(7): error: syntax error\n"},
        {"thrown", 2, "", "out of program objects",
            "OmbrixDravlinVRA: 3D effects: the test shader failed: out of program objects\n"},
    };
    for (const Case& c : cases) {
        script.dialect = c.dialect;
        script.errorFor = [&c](const std::string&) { return c.error; };
        script.throwFor = [&c](const std::string&) { return c.thrown; };
        testing::internal::CaptureStdout();
        const std::unique_ptr<ShaderEffect> effect = CompileShaderEffect(*device, "the test shader", "VS", "FS");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.what;
        EXPECT_EQ(effect, nullptr) << c.what;
    }
    EXPECT_EQ(script.programs.size(), 1u) << "only the compile error reached the renderer's compiler";
}

class SurfaceShadersTest : public GameRenderTest::ShaderDeviceFixture {
protected:
    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        basic = std::make_unique<BasicEffect>(*device);
        atlas = std::make_unique<Texture2D>(*device, 4, 4);
        sky = std::make_unique<Texture2D>(*device, 8, 4);
        basic->setTextureProperty(atlas.get());
        basic->setWorldProperty(Matrix::CreateTranslation(1, 2, 3));
        basic->setViewProperty(Matrix::CreateTranslation(4, 5, 6));
        basic->setProjectionProperty(Matrix::CreateScale(2));
        frame.cameraPosition = Vector3(7, 8, 9);
        frame.fogColour = Vector3(0.25f, 0.5f, 0.75f);
        frame.fogStart = 10;
        frame.fogEnd = 90;
        frame.effectsOn = true;
        frame.animationTime = 12.5f;
        frame.waterBody1 = Vector4(0.1f, 0.2f, 0.3f, 0.4f);
        frame.waterBody2 = Vector4(0.5f, 0.6f, 0.7f, 0.0f);
        frame.fieldOfView = 1.5707964f;
        frame.aspectRatio = 1.0f;
        frame.ultraOn = true;
        assets.skyPicture = sky.get();
        assets.skyLevelCount = 6;
    }

    void TearDown() override
    {
        basic.reset();
        atlas.reset();
        sky.reset();
        ShaderDeviceFixture::TearDown();
    }

    // Prepare and Update with stdout captured; returns what was written.
    std::string Frame(SurfaceShaders& shaders, const UltraSceneAssets* ultra)
    {
        testing::internal::CaptureStdout();
        if (shaders.Prepare(*device))
            shaders.Update(*device, *basic, frame, ultra);
        return testing::internal::GetCapturedStdout();
    }

    int Compiled(bool ultra) const
    {
        int count = 0;
        for (const auto& program : script.programs)
            count += IsUltra(program->fragment) == ultra ? 1 : 0;
        return count;
    }

    const VRA::Internal::Renderers::ITextureRenderer* Renderer(Texture2D& texture) const
    {
        return texture.GetTextureRendererInternal().get();
    }

    std::unique_ptr<BasicEffect> basic;
    std::unique_ptr<Texture2D> atlas;
    std::unique_ptr<Texture2D> sky;
    SceneFrame frame;
    UltraSceneAssets assets;
};

TEST_F(SurfaceShadersTest, StandardPairIsCompiledOnceAndGetsTheSharedUniforms)
{
    SurfaceShaders shaders;
    EXPECT_EQ(Frame(shaders, nullptr), "");
    EXPECT_TRUE(shaders.Prepare(*device));
    EXPECT_EQ(script.programs.size(), 2u) << "a second Prepare compiles nothing";
    ASSERT_NE(shaders.Water(), nullptr);
    ASSERT_NE(shaders.Lava(), nullptr);
    EXPECT_FALSE(shaders.UltraActive());
    EXPECT_TRUE(IsWater(RecordOf(*shaders.Water()).fragment));
    EXPECT_FALSE(IsWater(RecordOf(*shaders.Lava()).fragment));

    for (ShaderEffect* shader : {shaders.Water(), shaders.Lava()}) {
        const GameRenderTest::RecordedProgram& record = RecordOf(*shader);
        EXPECT_EQ(shader->getWorldProperty(), basic->getWorldProperty());
        EXPECT_EQ(shader->getViewProperty(), basic->getViewProperty());
        EXPECT_EQ(shader->getProjectionProperty(), basic->getProjectionProperty());
        EXPECT_EQ(record.Uniform("uLightDir"), (std::vector<float>{0.2638797f, -0.8795990f, -0.3958195f}));
        EXPECT_EQ(record.Uniform("uLight"), (std::vector<float>{0.63f, 0.42f}));
        EXPECT_EQ(record.Uniform("uCamera"), (std::vector<float>{7, 8, 9}));
        EXPECT_EQ(record.Uniform("uFogColor"), (std::vector<float>{0.25f, 0.5f, 0.75f}));
        EXPECT_EQ(record.Uniform("uFog"), (std::vector<float>{10, 90, 1}));
        EXPECT_EQ(record.Uniform("uTime"), (std::vector<float>{12.5f}));
        EXPECT_EQ(record.Uniform("uWater1"), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
        EXPECT_EQ(record.Uniform("uWater2"), (std::vector<float>{0.5f, 0.6f, 0.7f, 0.0f}));
        EXPECT_EQ(record.textures.at(0), Renderer(*atlas));
        EXPECT_EQ(record.uniforms.count("uTexture"), 0u) << "the atlas sampler keeps its initial unit 0";
    }
}

TEST_F(SurfaceShadersTest, FogOffAndNoAtlasAreHandedOnAsSuch)
{
    frame.effectsOn = false;
    basic->setTextureProperty(nullptr);
    SurfaceShaders shaders;
    Frame(shaders, nullptr);
    ASSERT_NE(shaders.Water(), nullptr);
    const GameRenderTest::RecordedProgram& record = RecordOf(*shaders.Water());
    EXPECT_EQ(record.Uniform("uFog"), (std::vector<float>{10, 90, 0}));
    EXPECT_EQ(record.textureBinds, 0);
}

TEST_F(SurfaceShadersTest, FailedCompilesAreLoggedOnceAndNeverRetried)
{
    struct Case {
        const char* what;
        int dialect;
        bool failWater;
        bool failLava;
        bool prepared;
        std::string log;
    };
    const std::vector<Case> cases = {
        {"no GLSL", 0, false, false, false,
            "OmbrixDravlinVRA: 3D effects: no GLSL on this renderer, the water shader left out.\n"
            "OmbrixDravlinVRA: 3D effects: no GLSL on this renderer, the lava shader left out.\n"},
        {"both broken", 1, true, true, false,
            "OmbrixDravlinVRA: 3D effects: the water shader did not compile: broken\n"
            "OmbrixDravlinVRA: 3D effects: the lava shader did not compile: broken\n"},
        {"water broken", 2, true, false, true,
            "OmbrixDravlinVRA: 3D effects: the water shader did not compile: broken\n"},
        {"lava broken", 1, false, true, true,
            "OmbrixDravlinVRA: 3D effects: the lava shader did not compile: broken\n"},
    };
    for (const Case& c : cases) {
        script.dialect = c.dialect;
        script.errorFor = [&c](const std::string& fragment) {
            return (IsWater(fragment) ? c.failWater : c.failLava) ? "broken" : "";
        };
        SurfaceShaders shaders;
        testing::internal::CaptureStdout();
        EXPECT_EQ(shaders.Prepare(*device), c.prepared) << c.what;
        EXPECT_EQ(shaders.Prepare(*device), c.prepared) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log) << c.what;
        EXPECT_EQ(shaders.Water() == nullptr, c.failWater || c.dialect == 0) << c.what;
        EXPECT_EQ(shaders.Lava() == nullptr, c.failLava || c.dialect == 0) << c.what;
        if (c.prepared) {
            // The surviving shader is still set up; the null one is skipped.
            shaders.Update(*device, *basic, frame, nullptr);
            ShaderEffect* survivor = c.failWater ? shaders.Lava() : shaders.Water();
            EXPECT_EQ(RecordOf(*survivor).Uniform("uTime"), (std::vector<float>{12.5f})) << c.what;
        }
    }
}

TEST_F(SurfaceShadersTest, UltraPairTakesOverWithTheSkyPicture)
{
    SurfaceShaders shaders;
    EXPECT_EQ(Frame(shaders, &assets), "");
    EXPECT_TRUE(shaders.UltraActive());
    EXPECT_EQ(Compiled(true), 2);
    ASSERT_NE(shaders.Water(), nullptr);
    ASSERT_NE(shaders.Lava(), nullptr);
    EXPECT_TRUE(IsUltra(RecordOf(*shaders.Water()).fragment) && IsWater(RecordOf(*shaders.Water()).fragment));
    EXPECT_TRUE(IsUltra(RecordOf(*shaders.Lava()).fragment) && !IsWater(RecordOf(*shaders.Lava()).fragment));
    for (ShaderEffect* shader : {shaders.Water(), shaders.Lava()}) {
        const GameRenderTest::RecordedProgram& record = RecordOf(*shader);
        EXPECT_EQ(record.ints.at("uEnv"), 3);
        EXPECT_EQ(record.textures.at(3), Renderer(*sky));
        EXPECT_EQ(record.textures.at(0), Renderer(*atlas));
        EXPECT_EQ(record.Uniform("uEnvInfo"), (std::vector<float>{4, 5, 0, 0})) << "90 degrees across: 4 copies";
        EXPECT_EQ(record.Uniform("uWater1"), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    }

    Frame(shaders, &assets);
    EXPECT_EQ(Compiled(true), 2) << "Ultra's pair is compiled once";

    Frame(shaders, nullptr);
    EXPECT_FALSE(shaders.UltraActive()) << "every Update chooses again";
    EXPECT_FALSE(IsUltra(RecordOf(*shaders.Water()).fragment));
}

TEST_F(SurfaceShadersTest, SkyRepeatsFollowTheHorizontalFieldOfViewAndLevelsTheMipCount)
{
    struct Case {
        float fieldOfView;
        float aspectRatio;
        int levels;
        std::vector<float> envInfo;
    };
    const std::vector<Case> cases = {
        {1.5707964f, 1.0f, 6, {4, 5, 0, 0}},
        {0.9272952f, 1.5f, 1, {5, 0, 0, 0}}, // hfov 2 atan(0.75): 4.88 copies round to 5
        {0.001f, 1.0f, 0, {628, 0, 0, 0}},   // narrower than 0.01 radian
        {3.1f, 40.0f, 3, {2, 2, 0, 0}},      // wider than a half turn still repeats
    };
    for (const Case& c : cases) {
        frame.fieldOfView = c.fieldOfView;
        frame.aspectRatio = c.aspectRatio;
        assets.skyLevelCount = c.levels;
        SurfaceShaders shaders;
        Frame(shaders, &assets);
        ASSERT_TRUE(shaders.UltraActive());
        EXPECT_EQ(RecordOf(*shaders.Lava()).Uniform("uEnvInfo"), c.envInfo) << c.fieldOfView << " " << c.levels;
    }
}

TEST_F(SurfaceShadersTest, StandardPairServesUltraFramesThatCannotUseTheirOwn)
{
    struct Case {
        const char* what;
        bool ultraOn;
        bool withSky;
        bool failUltraLava;
        int ultraCompiles;
        std::string log;
    };
    const std::vector<Case> cases = {
        {"no sky picture", true, false, false, 0, ""},
        {"frame not at Ultra", false, true, false, 0, ""},
        {"Ultra's lava broken", true, true, true, 2,
            "OmbrixDravlinVRA: 3D effects: Ultra's lava shader did not compile: broken\n"},
    };
    for (const Case& c : cases) {
        script.programs.clear();
        script.errorFor = [&c](const std::string& fragment) {
            return c.failUltraLava && IsUltra(fragment) && !IsWater(fragment) ? "broken" : "";
        };
        frame.ultraOn = c.ultraOn;
        assets.skyPicture = c.withSky ? sky.get() : nullptr;
        SurfaceShaders shaders;
        EXPECT_EQ(Frame(shaders, &assets), c.log) << c.what;
        EXPECT_EQ(Frame(shaders, &assets), "") << c.what << ": logged once";
        EXPECT_FALSE(shaders.UltraActive()) << c.what;
        EXPECT_EQ(Compiled(true), c.ultraCompiles) << c.what;
        ASSERT_NE(shaders.Water(), nullptr) << c.what;
        EXPECT_FALSE(IsUltra(RecordOf(*shaders.Water()).fragment)) << c.what;
        EXPECT_EQ(RecordOf(*shaders.Water()).Uniform("uTime"), (std::vector<float>{12.5f})) << c.what;
    }
}

TEST_F(SurfaceShadersTest, BindTexturesBindsTheActivePairAgain)
{
    struct Case {
        const char* what;
        const UltraSceneAssets* ultra;
        std::vector<int> units;
    };
    const std::vector<Case> cases = {
        {"standard", nullptr, {0}},
        {"Ultra", &assets, {0, 3}},
    };
    for (const Case& c : cases) {
        SurfaceShaders shaders;
        Frame(shaders, c.ultra);
        for (ShaderEffect* shader : {shaders.Water(), shaders.Lava()}) {
            RecordOf(*shader).textures.clear();
            RecordOf(*shader).textureBinds = 0;
        }
        shaders.BindTextures(*basic, c.ultra);
        for (ShaderEffect* shader : {shaders.Water(), shaders.Lava()}) {
            const GameRenderTest::RecordedProgram& record = RecordOf(*shader);
            std::vector<int> units;
            for (const auto& [unit, texture] : record.textures)
                units.push_back(unit);
            EXPECT_EQ(units, c.units) << c.what;
            EXPECT_EQ(record.textureBinds, static_cast<int>(c.units.size())) << c.what;
        }
    }
}

// Every text the road hands the driver, in both dialects, compiles and links.
TEST_F(SurfaceShadersTest, EveryShaderCompilesAndLinksInBothDialects)
{
    for (int dialect : {1, 2}) {
        script.dialect = dialect;
        script.programs.clear();
        SurfaceShaders shaders;
        Frame(shaders, &assets);
        ASSERT_TRUE(shaders.UltraActive());
        ASSERT_EQ(script.programs.size(), 4u);
        for (const auto& program : script.programs) {
            EXPECT_EQ(VraTest::GlslangValidator::Errors({{program->vertex, "vert"}, {program->fragment, "frag"}}, true),
                "")
                << "dialect " << dialect << ", ultra " << IsUltra(program->fragment) << ", water "
                << IsWater(program->fragment);
        }
    }
}

} // namespace
