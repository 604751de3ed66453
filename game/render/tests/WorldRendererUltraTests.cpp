#include "game/render/ReliefGiSwitch.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/tests/WorldRendererFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::SkinnedModelEXT;
using OmbrixDravlin::Game::WorldRenderer;

class WorldRendererUltraTest : public GameRenderTest::WorldRendererFixture {
protected:
    void SetUp() override
    {
        WorldRendererFixture::SetUp();
        assets.skyEffect = nullptr;
        assets.ultraAssets = &ultra;
        frame.ultraOn = true;
        frame.sceneShadersOn = true;
    }

    bool DrawGeometryQuietly(WorldRenderer& world, std::string& output)
    {
        testing::internal::CaptureStdout();
        const bool drawn = world.DrawGeometry(*device, frame, assets);
        output = testing::internal::GetCapturedStdout();
        return drawn;
    }

    OmbrixDravlin::Game::UltraSceneAssets ultra;
};

// The terrain calls the hook once more with no texture after its last relief
// chunk, which the Ultra relief program records as its box switched off.
TEST_F(WorldRendererUltraTest, TheReliefLightHookReachesTheUltraReliefProgramOnlyOnUltraFrames)
{
    if (!OmbrixDravlin::Game::ReliefGiOn())
        GTEST_SKIP() << "relief indirect light is switched off in this environment";
    WorldRenderer world;
    for (const bool ultraFrame : {true, false, true}) {
        frame.ultraOn = ultraFrame;
        DrawQuietly(world);
        ASSERT_NE(world.Scene().UltraRelief(), nullptr);
        auto& record = RecordOf(*world.Scene().UltraRelief());
        const std::vector<float> expected = ultraFrame ? std::vector<float>{0, 0, 0, 0} : std::vector<float>{};
        EXPECT_EQ(record.Uniform("uReliefGiBox"), expected) << ultraFrame;
        record.uniforms.clear();
    }
}

TEST_F(WorldRendererUltraTest, TheGeometryPassNeedsAnUltraWorldFrameWithAFiniteCamera)
{
    struct Case {
        const char* name;
        bool hasWorld;
        bool ultraOn;
        float viewEntry;
        bool drawn;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {Case{"no world", false, true, 0, false}, Case{"not Ultra", true, false, 0, false},
             Case{"camera not finite", true, true, nan, false}, Case{"Ultra world", true, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        frame.hasWorld = c.hasWorld;
        frame.ultraOn = c.ultraOn;
        LookFrom(Vector3(0, 0, 0), Vector3(0, 0, -1), 1.0f, 1.0f);
        frame.view.M41 += c.viewEntry;
        WorldRenderer world;
        renderer().draws.clear();
        std::string output;
        EXPECT_EQ(DrawGeometryQuietly(world, output), c.drawn);
        if (!c.drawn) {
            EXPECT_TRUE(renderer().draws.empty());
        }
        EXPECT_EQ(GameRenderTest::Contains(output, "not finite"), std::isnan(c.viewEntry)) << output;
    }
}

// Models go through the renderer's geometry model program with their bone
// palette, and their parts are drawn smoothed where the cache can make them so.
TEST_F(WorldRendererUltraTest, TheGeometryPassDrawsModelsSmoothedThroughTheRenderersPrograms)
{
    SkinnedModelEXT& model = MakeModel({"body"}, 1);
    frame.models = {Instance(model)};
    WorldRenderer world;
    renderer().draws.clear();
    std::string output;
    ASSERT_TRUE(DrawGeometryQuietly(world, output));

    ASSERT_NE(world.Scene().GeometryModel(), nullptr);
    const auto* program = world.Scene().GeometryModel()->GetEffectRendererPtr();
    std::vector<int> modelDraws;
    for (const auto& draw : renderer().draws) {
        if (draw.params.shaderProgram == program)
            modelDraws.push_back(draw.primitiveCount);
    }
    EXPECT_EQ(modelDraws, std::vector<int>{9}) << "one triangle, smoothed into nine";
    const auto& record = RecordOf(*world.Scene().GeometryModel());
    EXPECT_EQ(record.Uniform("uBones").size(), 16u) << "the model's one bone";
    EXPECT_EQ(StateNow().cull, 2) << "counter-clockwise culling is left behind";
}

} // namespace
