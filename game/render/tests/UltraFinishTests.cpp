#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/math/Color.h"
#include "game/render/GlslPreamble.h"
#include "game/render/PostProcess.h"
#include "game/render/SceneFrame.h"
#include "game/render/UltraFinish.h"
#include "game/render/UltraFinishProgramTexts.h"
#include "game/render/UltraSun.h"
#include "game/render/UltraTonemap.h"
#include "game/render/tests/ShaderDeviceFixture.h"
#include "testsupport/GlslangValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using GameRenderTest::Contains;
using GameRenderTest::RecordedProgram;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using OmbrixDravlin::Game::GlslPreamble;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::UltraDebugView;
using OmbrixDravlin::Game::UltraFinish;
using OmbrixDravlin::Game::UltraSun;
using OmbrixDravlin::Game::UltraTargetRole;
using OmbrixDravlin::Game::PostProcess;
namespace UltraTexts = OmbrixDravlin::Game::UltraFinishProgramTexts;

TEST(UltraFinishProgramTextsTest, EveryPassCompilesAndLinksInBothDialects)
{
    struct Case {
        const char* name;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {"luminance", UltraTexts::LuminanceFragment()},
        {"reduction", UltraTexts::ReductionFragment()},
        {"adaptation", UltraTexts::AdaptationFragment()},
        {"bright", UltraTexts::BrightFragment()},
        {"down", UltraTexts::DownFragment()},
        {"up", UltraTexts::UpFragment()},
        {"tonemap", UltraTexts::TonemapFragment()},
        {"occlusion", UltraTexts::OcclusionFragment()},
        {"occlusion blur", UltraTexts::OcclusionBlurFragment()},
        {"reflection", UltraTexts::ReflectionFragment()},
        {"fog", UltraTexts::FogFragment()},
        {"temporal", UltraTexts::TemporalFragment()},
        {"lens", UltraTexts::LensFragment()},
    };
    for (int dialect : {1, 2}) {
        const std::string preamble = GlslPreamble(dialect);
        for (const Case& c : cases) {
            EXPECT_EQ(VraTest::GlslangValidator::Errors(
                          {{preamble + "invariant gl_Position;\n" + PostProcess::PostVertexSource(), "vert"},
                              {preamble + c.fragment, "frag"}},
                          true),
                "")
                << c.name << ", dialect " << dialect;
        }
    }
}

TEST(UltraDebugViewTest, LeadingIntegerOrNormal)
{
    struct Case {
        const char* value;
        int view;
    };
    const std::vector<Case> cases = {
        {nullptr, 0}, {"", 0}, {"6", 6}, {"9", 9}, {"4 views", 4}, {"grade", 0}, {"12", 0}, {"-3", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(UltraDebugView(c.value), c.view) << (c.value == nullptr ? "unset" : c.value);
}

const Color kUltraSky(0, 35, 98);

// A frame seen from 5 blocks above the origin towards -z, 60 degrees high.
SceneFrame TestFrame()
{
    SceneFrame frame;
    frame.view = Matrix::CreateLookAt(Vector3(0, 5, 0), Vector3(0, 5, -10), Vector3(0, 1, 0));
    frame.projection = Matrix::CreatePerspectiveFieldOfView(1.0471976f, 2.0f, 0.1f, 200.0f);
    frame.cameraPosition = Vector3(0, 5, 0);
    frame.cameraTarget = Vector3(0, 5, -10);
    frame.fogColour = Vector3(0.5f, 0.6f, 0.7f);
    return frame;
}

class UltraFinishDeviceTest : public GameRenderTest::ShaderDeviceFixture {
protected:
    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        AllowFloatTargets(true);
    }

    void AllowFloatTargets(bool allowed)
    {
        using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
        for (SurfaceFormat format : {SurfaceFormat::HdrBlendable, SurfaceFormat::Vector4})
            renderer().renderTargetFormatClasses[static_cast<int>(format)] = allowed ? 1 : 0;
    }

    std::vector<std::string> TargetsMade() const { return CallsStartingWith("CreateRenderTarget2DEXT"); }

    // Runs f with standard output captured; returns what was written.
    template <typename F>
    std::string Captured(F&& f)
    {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }

    // The program whose fragment text holds the marker.
    RecordedProgram& ProgramWith(const std::string& marker) const
    {
        for (const auto& program : script.programs) {
            if (Contains(program->fragment, marker))
                return *program;
        }
        throw std::runtime_error("no program with " + marker);
    }

    static const void* RendererOf(const Texture2D* texture) { return texture->GetTextureRendererInternal().get(); }

    // One Ultra frame as the game draws it, with or without the geometry pass.
    void Frame(UltraFinish& ultra, int width, int height, bool geometry, const SceneFrame& frame = TestFrame())
    {
        ultra.Jitter(frame.projection, width, height);
        if (geometry) {
            ASSERT_TRUE(ultra.BeginGeometry(*device, width, height));
            ASSERT_NE(ultra.EndGeometry(*device, frame, Vector3(0, -1, 0)), nullptr);
        }
        ASSERT_TRUE(ultra.Begin(*device, kUltraSky, width, height));
        ultra.End(*device, frame, UltraSun{});
    }
};

TEST_F(UltraFinishDeviceTest, FirstFrameCompilesEveryProgramAndMakesEveryTarget)
{
    UltraFinish ultra;
    std::string log = Captured([&] { EXPECT_TRUE(ultra.Begin(*device, kUltraSky, 1280, 720)); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(script.programs.size(), 14u);
    EXPECT_TRUE(ultra.SnapExposure());
    EXPECT_FALSE(ultra.HistoryValid());
    EXPECT_TRUE(device->IsBoundAsRenderTargetInternal(ultra.Target(UltraTargetRole::Scene)));
    EXPECT_EQ(TargetsMade().size(), 22u);
    EXPECT_EQ(TargetsMade().front(), "CreateRenderTarget2DEXT 1280 720 3 1 0 0 19") << "the HDR scene keeps its depth";
    EXPECT_EQ(ProgramWith("uniform sampler2D uPrevious;").ints.at("uPrevious"), 1);
    const RecordedProgram& tonemap = ProgramWith("uniform sampler2D uGrade;");
    const std::vector<std::pair<std::string, int>> units = {
        {"uBloom", 1}, {"uExposure", 2}, {"uGrade", 3}, {"uReflection", 4}, {"uOcclusion", 5}, {"uFog", 6}};
    for (const auto& [name, unit] : units)
        EXPECT_EQ(tonemap.ints.at(name), unit) << name;
    ultra.End(*device, TestFrame(), UltraSun{});

    // A second frame of the same size makes nothing; one pixel more remakes all.
    renderer().calls.clear();
    ASSERT_TRUE(ultra.Prepare(*device, 1280, 720));
    EXPECT_TRUE(TargetsMade().empty());
    ASSERT_TRUE(ultra.Begin(*device, kUltraSky, 1281, 721));
    EXPECT_EQ(TargetsMade().size(), 22u);
    EXPECT_TRUE(ultra.SnapExposure());
    const RenderTarget2D* glow1 = ultra.Target(UltraTargetRole::Glow, 1);
    const RenderTarget2D* glow6 = ultra.Target(UltraTargetRole::Glow, 6);
    const RenderTarget2D* fog = ultra.Target(UltraTargetRole::Fog);
    EXPECT_EQ(std::make_pair(glow1->getWidthProperty(), glow1->getHeightProperty()), std::make_pair(640, 360));
    EXPECT_EQ(std::make_pair(glow6->getWidthProperty(), glow6->getHeightProperty()), std::make_pair(20, 11));
    EXPECT_EQ(std::make_pair(fog->getWidthProperty(), fog->getHeightProperty()), std::make_pair(640, 360));
    ultra.End(*device, TestFrame(), UltraSun{});
    EXPECT_EQ(script.programs.size(), 14u) << "the programs are compiled once";
}

TEST_F(UltraFinishDeviceTest, ATargetThatCannotBeMadeFallsBackToHighForGoodWithOneLine)
{
    struct Case {
        const char* what;
        bool rendererMakesTargets;
        bool floatTargets;
        int width;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"larger than the device allows", true, true, 5000, "maximum Texture2D size of 4096."},
        {"no render targets on this renderer", false, true, 20, "(this renderer makes no render targets"},
        {"no float targets on this renderer", true, false, 20, "(this renderer draws into no surface format 19"},
    };
    for (const Case& c : cases) {
        renderer().makesRenderTargets = true;
        AllowFloatTargets(true);
        UltraFinish ultra;
        ASSERT_EQ(Captured([&] { Frame(ultra, 16, 16, true); }), "") << c.what;
        renderer().makesRenderTargets = c.rendererMakesTargets;
        AllowFloatTargets(c.floatTargets);
        bool begun = true;
        const std::string line = Captured([&] { begun = ultra.Begin(*device, kUltraSky, c.width, 20); });
        EXPECT_FALSE(begun) << c.what;
        EXPECT_EQ(line.rfind("OmbrixDravlinVRA: 3D effects: no HDR render targets (", 0), 0u) << line;
        EXPECT_TRUE(Contains(line, c.reason + "), Ultra drawn as High.\n")) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_TRUE(ultra.Disabled()) << c.what;
        EXPECT_EQ(ultra.Target(UltraTargetRole::Scene), nullptr) << c.what << ": no half-made set is kept";

        renderer().makesRenderTargets = true;
        AllowFloatTargets(true);
        renderer().calls.clear();
        EXPECT_EQ(Captured([&] {
            EXPECT_FALSE(ultra.BeginGeometry(*device, 16, 16));
            EXPECT_FALSE(ultra.Begin(*device, kUltraSky, 16, 16));
        }),
            "")
            << c.what;
        EXPECT_TRUE(TargetsMade().empty()) << c.what;
        EXPECT_NO_THROW(ultra.End(*device, TestFrame(), UltraSun{})) << c.what;
        EXPECT_TRUE(CallsStartingWith("SetRenderTarget").empty()) << c.what << ": an End after a refused Begin draws nothing";
    }
}

TEST_F(UltraFinishDeviceTest, AProgramThatDoesNotCompileMakesNoTargetsAndIsNotTriedAgain)
{
    struct Case {
        const char* what;
        std::string failing;
    };
    const std::vector<Case> cases = {
        {"the luminance", "log(max(Luminance"}, {"the fog", "uniform vec4 uFogInfo;"}, {"edge smoothing", "uTexel"}};
    for (const Case& c : cases) {
        script.programs.clear();
        script.errorFor = [&c](const std::string& fragment) { return Contains(fragment, c.failing) ? "broken" : ""; };
        renderer().calls.clear();
        UltraFinish ultra;
        bool begun = true;
        const std::string log = Captured([&] { begun = ultra.Begin(*device, kUltraSky, 16, 16); });
        EXPECT_FALSE(begun) << c.what;
        EXPECT_TRUE(ultra.Disabled()) << c.what;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_TRUE(Contains(log, " did not compile: broken")) << log;
        EXPECT_EQ(script.programs.size(), 14u) << c.what << ": every program is tried once";
        EXPECT_TRUE(TargetsMade().empty()) << c.what;
        EXPECT_EQ(Captured([&] { begun = ultra.Begin(*device, kUltraSky, 16, 16); }), "") << c.what;
        EXPECT_FALSE(begun) << c.what;
        EXPECT_EQ(script.programs.size(), 14u) << c.what << ": never compiled again";
    }
}

TEST_F(UltraFinishDeviceTest, NoSizeAskedMeansTheViewportsSize)
{
    UltraFinish ultra;
    const auto& viewport = device->getViewportProperty();
    ASSERT_TRUE(ultra.BeginGeometry(*device, 0, 0));
    EXPECT_EQ(ultra.Width(), viewport.getWidthProperty());
    EXPECT_EQ(ultra.Height(), viewport.getHeightProperty());
    renderer().calls.clear();
    ASSERT_TRUE(ultra.Begin(*device, kUltraSky, 0, 120));
    EXPECT_TRUE(TargetsMade().empty()) << "both sizes taken from the viewport";
    ultra.End(*device, TestFrame(), UltraSun{});
}

TEST_F(UltraFinishDeviceTest, WithoutGeometryTheGradedFrameGoesThroughEdgeSmoothing)
{
    UltraFinish ultra;
    Frame(ultra, 40, 20, false);
    const RecordedProgram& fxaa = ProgramWith("uniform vec2 uTexel;");
    EXPECT_EQ(fxaa.Uniform("uTexel"), (std::vector<float>{1.0f / 40, 1.0f / 20}));
    EXPECT_EQ(ProgramWith("uniform vec2 uMotion;").textureBinds, 0) << "no lens pass";
    EXPECT_EQ(ProgramWith("uniform float uHistoryValid;").textureBinds, 0) << "no temporal pass";
    EXPECT_FALSE(ultra.HistoryValid());
    EXPECT_EQ(ultra.FrameIndex(), 1);
    // The cleared reflection target stands in for the occlusion.
    const RecordedProgram& tonemap = ProgramWith("uniform sampler2D uGrade;");
    EXPECT_EQ(tonemap.textures.at(5), RendererOf(ultra.Target(UltraTargetRole::Reflection)));
    EXPECT_EQ(tonemap.textures.at(3), RendererOf(ultra.GradeTexture()));
    EXPECT_FALSE(device->IsBoundAsRenderTargetInternal(ultra.Target(UltraTargetRole::Graded)));
    const std::vector<std::string> clears = CallsStartingWith("Clear 0 0 0 ");
    EXPECT_TRUE(std::find(clears.begin(), clears.end(), "Clear 0 0 0 0") != clears.end()) << "reflection cleared";
    EXPECT_TRUE(std::find(clears.begin(), clears.end(), "Clear 0 0 0 1") != clears.end()) << "fog transmits all";
}

TEST_F(UltraFinishDeviceTest, WithGeometryTheFrameIsResolvedOverTimeThroughTheLens)
{
    UltraFinish ultra;
    const SceneFrame frame = TestFrame();
    ultra.Jitter(frame.projection, 40, 20);
    ASSERT_TRUE(ultra.BeginGeometry(*device, 40, 20));
    EXPECT_TRUE(device->IsBoundAsRenderTargetInternal(ultra.Target(UltraTargetRole::Geometry)));
    RenderTarget2D* occlusion = ultra.EndGeometry(*device, frame, Vector3(0, -1, 0));
    EXPECT_EQ(occlusion, ultra.Target(UltraTargetRole::OcclusionBlurred));
    EXPECT_TRUE(ultra.GeometryReady());
    EXPECT_FALSE(device->IsBoundAsRenderTargetInternal(occlusion)) << "the world pass goes on elsewhere";
    const RecordedProgram& ao = ProgramWith("uniform vec3 uSunView;");
    EXPECT_EQ(ao.Uniform("uSunView"), (std::vector<float>{0, 1, 0})) << "towards the sun, in view space";
    const std::vector<float> tanHalf = ao.Uniform("uTanHalf");
    ASSERT_EQ(tanHalf.size(), 2u);
    EXPECT_NEAR(tanHalf[0], 2.0f * 0.57735f, 1e-5f);
    EXPECT_NEAR(tanHalf[1], 0.57735f, 1e-5f);
    EXPECT_EQ(ProgramWith("uniform vec2 uStep;").Uniform("uStep"), (std::vector<float>{0, 1})) << "vertical blur last";

    ASSERT_TRUE(ultra.Begin(*device, kUltraSky, 40, 20));
    ultra.End(*device, frame, UltraSun{});
    EXPECT_TRUE(ultra.HistoryValid());
    EXPECT_FALSE(ultra.GeometryReady());
    const RecordedProgram& temporal = ProgramWith("uniform float uHistoryValid;");
    EXPECT_EQ(temporal.Uniform("uHistoryValid"), std::vector<float>{0}) << "no history on the first frame";
    const RecordedProgram& lens = ProgramWith("uniform vec2 uMotion;");
    EXPECT_EQ(lens.Uniform("uMotion"), (std::vector<float>{0.5f, 0})) << "no motion blur on the first lens frame";
    EXPECT_EQ(lens.Uniform("uGrain"), std::vector<float>{0.035f});
    const std::vector<float> focus = lens.Uniform("uFocus");
    ASSERT_EQ(focus.size(), 4u);
    EXPECT_FLOAT_EQ(focus[0], 10.0f);
    EXPECT_FLOAT_EQ(focus[2], 20.0f * 5 / 1080);
    EXPECT_EQ(temporal.textures.at(1), RendererOf(ultra.Target(UltraTargetRole::History, 0)));
    EXPECT_EQ(lens.textures.at(1), RendererOf(ultra.Target(UltraTargetRole::Geometry)));
    const RecordedProgram& fogProgram = ProgramWith("uniform vec4 uFogInfo;");
    EXPECT_EQ(fogProgram.Uniform("uFogInfo"), (std::vector<float>{0.014f, 0.1f, 2.0f, 0.0f})) << "no shadow maps";

    // The next frame takes the history, re-projected through last frame's unjittered matrices.
    Frame(ultra, 40, 20, true, frame);
    EXPECT_EQ(temporal.Uniform("uHistoryValid"), std::vector<float>{1});
    const std::vector<float> previous = temporal.Uniform("uPrevViewProj");
    float expected[16];
    (frame.view * frame.projection).ToColumnMajor(expected);
    EXPECT_EQ(previous, std::vector<float>(expected, expected + 16));
    EXPECT_EQ(temporal.textures.at(1), RendererOf(ultra.Target(UltraTargetRole::History, 1)))
        << "the history alternates";
    EXPECT_EQ(lens.Uniform("uMotion")[1], 1.0f);

    // A camera cut ignores the history and the motion.
    SceneFrame cut = frame;
    cut.historyCameraCut = true;
    Frame(ultra, 40, 20, true, cut);
    EXPECT_EQ(temporal.Uniform("uHistoryValid"), std::vector<float>{0});
    EXPECT_EQ(lens.Uniform("uMotion")[1], 0.0f);
    EXPECT_TRUE(ultra.HistoryValid()) << "a cut does not clear the history";
    Frame(ultra, 40, 20, false, frame);
    EXPECT_FALSE(ultra.HistoryValid()) << "a frame without geometry does";
}

TEST_F(UltraFinishDeviceTest, ExposureSnapsAfterTargetsAreMadeThenAdaptsSlowly)
{
    UltraFinish ultra;
    const RecordedProgram* adaptation = nullptr;
    std::vector<float> rates;
    std::vector<int> indices;
    for (int frame = 0; frame < 3; ++frame) {
        Frame(ultra, frame < 2 ? 16 : 24, 16, frame == 1);
        adaptation = &ProgramWith("uniform float uRate;");
        rates.push_back(adaptation->Uniform("uRate").at(0));
        indices.push_back(ultra.ExposureIndex());
    }
    EXPECT_EQ(rates, (std::vector<float>{1.0f, 0.04f, 1.0f})) << "a new size starts at the target";
    EXPECT_EQ(indices, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(adaptation->textures.at(1), RendererOf(ultra.Target(UltraTargetRole::Exposure, 0)))
        << "the previous exposure is read from the other target";
    EXPECT_EQ(ProgramWith("uniform sampler2D uExposure;\nvoid").textures.at(1),
        RendererOf(ultra.Target(UltraTargetRole::Exposure, 1)))
        << "the glow's bright pass reads the exposure just written";
}

TEST_F(UltraFinishDeviceTest, TheGradeTableFollowsTheFogColour)
{
    UltraFinish ultra;
    SceneFrame neutral = TestFrame();
    neutral.fogColour = Vector3(0.5f, 0.5f, 0.5f);
    Frame(ultra, 8, 8, false, neutral);
    const Texture2D* grade = ultra.GradeTexture();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->getWidthProperty(), 1024);
    EXPECT_EQ(grade->getHeightProperty(), 32);
    const auto entry = [&](int r, int g, int b) {
        std::vector<Color> texels(1024 * 32);
        grade->GetData(texels.data(), static_cast<int>(texels.size()));
        const Color c = texels[static_cast<std::size_t>(g) * 1024 + b * 32 + r];
        return std::vector<int>{c.getRProperty(), c.getGProperty(), c.getBProperty(), c.getAProperty()};
    };
    EXPECT_EQ(entry(0, 0, 0), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(entry(31, 31, 31), (std::vector<int>{255, 255, 251, 255}));
    EXPECT_EQ(entry(15, 15, 15), (std::vector<int>{123, 123, 123, 255}));

    SceneFrame warm = neutral;
    warm.fogColour = Vector3(0.9f, 0.4f, 0.1f);
    Frame(ultra, 8, 8, false, warm);
    EXPECT_EQ(ultra.GradeTexture(), grade) << "refilled, not remade";
    EXPECT_NE(entry(15, 15, 15), (std::vector<int>{123, 123, 123, 255}));
}

TEST_F(UltraFinishDeviceTest, ThePassesPutTheDeviceStatesBack)
{
    device->setBlendStateProperty(BlendState::Additive);
    device->setDepthStencilStateProperty(DepthStencilState::DepthRead);
    device->setRasterizerStateProperty(RasterizerState::CullClockwise);
    for (int unit = 0; unit < 7; ++unit)
        device->getSamplerStatesProperty()(unit, SamplerState::AnisotropicWrap);
    for (bool geometry : {false, true}) {
        UltraFinish ultra;
        Frame(ultra, 32, 16, geometry);
        EXPECT_EQ(device->getBlendStateProperty().getColorDestinationBlendProperty(),
            BlendState::Additive.getColorDestinationBlendProperty())
            << geometry;
        EXPECT_TRUE(device->getDepthStencilStateProperty().getDepthBufferEnableProperty()) << geometry;
        EXPECT_FALSE(device->getDepthStencilStateProperty().getDepthBufferWriteEnableProperty()) << geometry;
        EXPECT_EQ(device->getRasterizerStateProperty().getCullModeProperty(),
            RasterizerState::CullClockwise.getCullModeProperty())
            << geometry;
        for (int unit = 0; unit < 7; ++unit) {
            EXPECT_EQ(device->getSamplerStatesProperty()[unit].getFilterProperty(),
                SamplerState::AnisotropicWrap.getFilterProperty())
                << geometry << ", unit " << unit;
            EXPECT_EQ(device->getSamplerStatesProperty()[unit].getAddressUProperty(),
                SamplerState::AnisotropicWrap.getAddressUProperty())
                << geometry << ", unit " << unit;
        }
    }
}

TEST_F(UltraFinishDeviceTest, JitterStoresTheProjectionAndMovesItBySubPixels)
{
    UltraFinish ultra;
    const Matrix projection = TestFrame().projection;
    const Matrix moved = ultra.Jitter(projection, 1920, 1080);
    EXPECT_FLOAT_EQ(moved.M31 - projection.M31, 0.0f) << "frame 0: hx = 1/2";
    EXPECT_FLOAT_EQ(moved.M32 - projection.M32, -(1.0f / 3 - 0.5f) * 2 / 1080);
    const Matrix unchanged = ultra.Jitter(projection, 0, 1080);
    EXPECT_EQ(unchanged, projection);
}

TEST_F(UltraFinishDeviceTest, EndsWithoutTheirBeginsDrawNothing)
{
    UltraFinish ultra;
    renderer().calls.clear();
    EXPECT_EQ(ultra.EndGeometry(*device, TestFrame(), Vector3(0, -1, 0)), nullptr);
    EXPECT_NO_THROW(ultra.End(*device, TestFrame(), UltraSun{}));
    Frame(ultra, 8, 8, true);
    renderer().calls.clear();
    EXPECT_EQ(ultra.EndGeometry(*device, TestFrame(), Vector3(0, -1, 0)), nullptr) << "already ended";
    ultra.End(*device, TestFrame(), UltraSun{});
    EXPECT_TRUE(CallsStartingWith("SetRenderTarget").empty());
    EXPECT_EQ(ultra.FrameIndex(), 1);
}

} // namespace
