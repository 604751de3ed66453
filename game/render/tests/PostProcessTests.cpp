#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/math/Color.h"
#include "game/render/GlslPreamble.h"
#include "game/render/PostProcess.h"
#include "game/render/PostProcessProgramTexts.h"
#include "game/render/tests/ShaderDeviceFixture.h"
#include "testsupport/GlslangValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using GameRenderTest::Contains;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using OmbrixDravlin::Game::GlslPreamble;
using OmbrixDravlin::Game::PostProcess;
namespace Texts = OmbrixDravlin::Game::PostProcessProgramTexts;

const Color kSky(0, 35, 98);

TEST(PostProcessProgramTextsTest, EveryPassCompilesAndLinksInBothDialects)
{
    struct Case {
        const char* name;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {"bright pass", Texts::BrightPassFragment()},
        {"blur", Texts::BlurFragment()},
        {"composite", Texts::CompositeFragment()},
        {"edge smoothing", Texts::FxaaFragment()},
    };
    for (int dialect : {1, 2}) {
        const std::string preamble = GlslPreamble(dialect);
        for (const Case& c : cases) {
            EXPECT_EQ(VraTest::GlslangValidator::Errors({{preamble + "invariant gl_Position;\n" +
                                                                PostProcess::PostVertexSource(),
                                                            "vert"},
                                                           {preamble + c.fragment, "frag"}},
                          true),
                "")
                << c.name << ", dialect " << dialect;
        }
    }
}

TEST(PostProcessTest, GlowTargetsAreAQuarterAndNeverEmpty)
{
    struct Case {
        int full;
        int glow;
    };
    const std::vector<Case> cases = {{1, 1}, {3, 1}, {6, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {799, 199}, {800, 200}};
    for (const Case& c : cases)
        EXPECT_EQ(PostProcess::GlowSide(c.full), c.glow) << c.full;
}

class PostProcessDeviceTest : public GameRenderTest::ShaderDeviceFixture {
protected:
    std::vector<std::string> TargetsMade() const { return CallsStartingWith("CreateRenderTarget2DEXT"); }

    // Begin with standard output captured; returns what was written.
    std::string BeginCaptured(PostProcess& post, int width, int height, bool* begun = nullptr)
    {
        testing::internal::CaptureStdout();
        const bool result = post.Begin(*device, kSky, width, height);
        if (begun != nullptr)
            *begun = result;
        return testing::internal::GetCapturedStdout();
    }

    // The programs in the order they are compiled: bright pass, blur, composite, edge smoothing.
    GameRenderTest::RecordedProgram& Program(int index) const { return *script.programs.at(index); }
};

TEST_F(PostProcessDeviceTest, TargetsFollowTheRequestedSize)
{
    struct Case {
        int width;
        int height;
        std::vector<std::string> made;
    };
    // Width, height, depth format, kept contents, mipmaps, samples, surface format.
    const std::vector<Case> cases = {
        {6, 6,
            {"CreateRenderTarget2DEXT 6 6 3 0 0 0 0", "CreateRenderTarget2DEXT 1 1 0 0 0 0 0",
                "CreateRenderTarget2DEXT 1 1 0 0 0 0 0", "CreateRenderTarget2DEXT 6 6 0 0 0 0 0"}},
        {8, 8,
            {"CreateRenderTarget2DEXT 8 8 3 0 0 0 0", "CreateRenderTarget2DEXT 2 2 0 0 0 0 0",
                "CreateRenderTarget2DEXT 2 2 0 0 0 0 0", "CreateRenderTarget2DEXT 8 8 0 0 0 0 0"}},
        {37, 5,
            {"CreateRenderTarget2DEXT 37 5 3 0 0 0 0", "CreateRenderTarget2DEXT 9 1 0 0 0 0 0",
                "CreateRenderTarget2DEXT 9 1 0 0 0 0 0", "CreateRenderTarget2DEXT 37 5 0 0 0 0 0"}},
    };
    for (const Case& c : cases) {
        renderer().calls.clear();
        PostProcess post;
        bool begun = false;
        EXPECT_EQ(BeginCaptured(post, c.width, c.height, &begun), "");
        EXPECT_TRUE(begun) << c.width << "x" << c.height;
        EXPECT_EQ(TargetsMade(), c.made) << c.width << "x" << c.height;
        EXPECT_EQ(post.TargetWidth(), c.width);
        EXPECT_EQ(post.TargetHeight(), c.height);
        post.End(*device, true);
    }
}

TEST_F(PostProcessDeviceTest, ZeroSizeMeansTheViewportAndOnlyAResizeRebuilds)
{
    PostProcess post;
    ASSERT_EQ(BeginCaptured(post, 0, 240), "");
    EXPECT_EQ(post.TargetWidth(), 800);
    EXPECT_EQ(post.TargetHeight(), 480);
    post.End(*device, false);
    EXPECT_EQ(TargetsMade().size(), 4u);

    ASSERT_TRUE(post.Begin(*device, kSky, 800, 480));
    post.End(*device, true);
    EXPECT_EQ(TargetsMade().size(), 4u) << "an unchanged size rebuilds nothing";

    ASSERT_TRUE(post.Begin(*device, kSky, 640, 360));
    post.End(*device, true);
    const std::vector<std::string> made = TargetsMade();
    ASSERT_EQ(made.size(), 8u) << "a resize rebuilds all four targets once";
    EXPECT_EQ(made[4], "CreateRenderTarget2DEXT 640 360 3 0 0 0 0");
    EXPECT_EQ(made[7], "CreateRenderTarget2DEXT 640 360 0 0 0 0 0");
    EXPECT_EQ(script.programs.size(), 4u) << "the programs are compiled once";
}

TEST_F(PostProcessDeviceTest, BeginDrawsIntoTheClearedSceneTarget)
{
    PostProcess post;
    renderer().calls.clear();
    ASSERT_EQ(BeginCaptured(post, 16, 8), "");
    ASSERT_NE(post.SceneTarget(), nullptr);
    EXPECT_TRUE(device->IsBoundAsRenderTargetInternal(post.SceneTarget()));
    EXPECT_EQ(post.SceneTarget()->getDepthStencilFormatProperty(),
        Microsoft::Xna::Framework::Graphics::DepthFormat::Depth24Stencil8);
    post.End(*device, false);
    EXPECT_FALSE(device->IsBoundAsRenderTargetInternal(post.SceneTarget())) << "End leaves the back buffer bound";
}

TEST_F(PostProcessDeviceTest, ASecondBeginWithoutEndStartsTheFrameAfresh)
{
    PostProcess post;
    ASSERT_EQ(BeginCaptured(post, 16, 8), "");
    bool begun = false;
    EXPECT_EQ(BeginCaptured(post, 24, 8, &begun), "");
    ASSERT_TRUE(begun);
    ASSERT_NE(post.SceneTarget(), nullptr);
    EXPECT_EQ(post.SceneTarget()->getWidthProperty(), 24);
    EXPECT_TRUE(device->IsBoundAsRenderTargetInternal(post.SceneTarget()));
    post.End(*device, true);
    EXPECT_FALSE(device->IsBoundAsRenderTargetInternal(post.SceneTarget()));
}

TEST_F(PostProcessDeviceTest, EndSetsEachPassesUniforms)
{
    PostProcess post;
    ASSERT_EQ(BeginCaptured(post, 40, 20), "");
    ASSERT_EQ(script.programs.size(), 4u);
    EXPECT_TRUE(Contains(Program(0).fragment, "smoothstep(0.78, 0.98, luma)"));
    EXPECT_TRUE(Contains(Program(1).fragment, "uniform vec2 uStep;"));
    EXPECT_TRUE(Contains(Program(2).fragment, "uniform sampler2D uBloom;"));
    EXPECT_TRUE(Contains(Program(3).fragment, "uniform vec2 uTexel;"));
    EXPECT_EQ(Program(2).ints.at("uBloom"), 1);

    post.End(*device, false);
    EXPECT_TRUE(Program(1).Uniform("uStep").empty()) << "without glow the blur does not run";
    EXPECT_EQ(Program(3).Uniform("uTexel"), (std::vector<float>{1.0f / 40, 1.0f / 20}));

    ASSERT_TRUE(post.Begin(*device, kSky, 40, 20));
    post.End(*device, true);
    EXPECT_EQ(Program(1).Uniform("uStep"), (std::vector<float>{0.0f, 1.0f / 5})) << "the vertical blur runs last";
    ASSERT_EQ(Program(2).textures.count(1), 1u);
    EXPECT_NE(Program(2).textures.at(1), nullptr);
}

TEST_F(PostProcessDeviceTest, EndPutsTheDeviceStatesBack)
{
    device->setBlendStateProperty(BlendState::Additive);
    device->setDepthStencilStateProperty(DepthStencilState::DepthRead);
    device->setRasterizerStateProperty(RasterizerState::CullClockwise);
    device->getSamplerStatesProperty()(0, SamplerState::PointWrap);
    for (bool glow : {false, true}) {
        PostProcess post;
        ASSERT_EQ(BeginCaptured(post, 32, 32), "");
        post.End(*device, glow);
        EXPECT_EQ(device->getBlendStateProperty().getColorDestinationBlendProperty(),
            BlendState::Additive.getColorDestinationBlendProperty())
            << glow;
        EXPECT_EQ(device->getDepthStencilStateProperty().getDepthBufferEnableProperty(), true) << glow;
        EXPECT_EQ(device->getRasterizerStateProperty().getCullModeProperty(),
            RasterizerState::CullClockwise.getCullModeProperty())
            << glow;
        EXPECT_EQ(device->getSamplerStatesProperty()[0].getFilterProperty(),
            SamplerState::PointWrap.getFilterProperty())
            << glow;
        EXPECT_EQ(device->getSamplerStatesProperty()[0].getAddressUProperty(),
            SamplerState::PointWrap.getAddressUProperty())
            << glow;
    }
}

TEST_F(PostProcessDeviceTest, EndWithoutItsBeginDrawsNothing)
{
    struct Case {
        const char* what;
        std::function<void(PostProcess&)> before;
    };
    const std::vector<Case> cases = {
        {"never begun", [](PostProcess&) {}},
        {"already ended",
            [this](PostProcess& post) {
                ASSERT_TRUE(post.Begin(*device, kSky, 8, 8));
                post.End(*device, true);
            }},
        {"begin refused",
            [this](PostProcess& post) {
                testing::internal::CaptureStdout();
                EXPECT_FALSE(post.Begin(*device, kSky, 5000, 8));
                testing::internal::GetCapturedStdout();
            }},
    };
    for (const Case& c : cases) {
        PostProcess post;
        c.before(post);
        renderer().calls.clear();
        EXPECT_NO_THROW(post.End(*device, true)) << c.what;
        EXPECT_EQ(CallsStartingWith("SetRenderTarget"), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(PostProcessDeviceTest, ATargetThatCannotBeMadeSwitchesOffForGoodWithOneLine)
{
    struct Case {
        const char* what;
        bool rendererMakesTargets;
        int width;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"larger than the device allows", true, 5000, "maximum Texture2D size of 4096."},
        {"no render targets on this renderer", false, 20, "(this renderer makes no render targets"},
    };
    for (const Case& c : cases) {
        renderer().makesRenderTargets = true;
        PostProcess post;
        ASSERT_EQ(BeginCaptured(post, 16, 16), "") << c.what;
        post.End(*device, true);
        renderer().makesRenderTargets = c.rendererMakesTargets;
        bool begun = true;
        const std::string line = BeginCaptured(post, c.width, 20, &begun);
        EXPECT_FALSE(begun) << c.what;
        EXPECT_EQ(line.rfind("OmbrixDravlinVRA: 3D effects: no render targets (", 0), 0u) << line;
        EXPECT_TRUE(Contains(line, c.reason + "), no glow.\n")) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_TRUE(post.Disabled()) << c.what;
        EXPECT_EQ(post.SceneTarget(), nullptr) << c.what << ": no half-made set is kept";

        // Nothing is tried again, also once targets could be made.
        renderer().makesRenderTargets = true;
        renderer().calls.clear();
        EXPECT_EQ(BeginCaptured(post, 16, 16, &begun), "") << c.what;
        EXPECT_FALSE(begun) << c.what;
        EXPECT_TRUE(TargetsMade().empty()) << c.what;
    }
}

TEST_F(PostProcessDeviceTest, AProgramThatDoesNotCompileSwitchesOffForGood)
{
    struct Case {
        const char* what;
        int dialect;
        std::string failing;
    };
    const std::vector<Case> cases = {
        {"no GLSL", 0, ""},
        {"bright pass", 1, "smoothstep(0.78"},
        {"blur", 1, "uStep"},
        {"composite", 2, "uBloom"},
        {"edge smoothing", 2, "uTexel"},
    };
    for (const Case& c : cases) {
        script.dialect = c.dialect;
        script.programs.clear();
        script.errorFor = [&c](const std::string& fragment) {
            return !c.failing.empty() && Contains(fragment, c.failing) ? "broken" : "";
        };
        renderer().calls.clear();
        PostProcess post;
        bool begun = true;
        const std::string log = BeginCaptured(post, 16, 16, &begun);
        EXPECT_FALSE(begun) << c.what;
        EXPECT_TRUE(post.Disabled()) << c.what;
        EXPECT_FALSE(Contains(log, "no render targets")) << c.what;
        EXPECT_TRUE(TargetsMade().empty()) << c.what;
        const std::size_t compiled = script.programs.size();
        EXPECT_EQ(BeginCaptured(post, 16, 16, &begun), "") << c.what << ": reported once";
        EXPECT_FALSE(begun);
        EXPECT_EQ(script.programs.size(), compiled) << c.what << ": never compiled again";
    }
}

} // namespace
