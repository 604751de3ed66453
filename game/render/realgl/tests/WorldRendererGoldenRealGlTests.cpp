// The generated scene drawn on Mesa as the game draws a frame at each effects
// level, Ultra included, read back from the back buffer and compared with a committed picture.
//
// To rewrite the references after an intended change, run with
// VRA_UPDATE_GOLDEN=1, look at the new PNGs under golden/, and commit them:
//   VRA_UPDATE_GOLDEN=1 build/test/game/render/realgl/vra_game_render_gl_tests --gtest_filter='*WorldRendererGolden*'

#include "framework/graphics/GraphicsDevice.h"
#include "framework/math/Color.h"
#include "framework/renderers/opengl/devicetestsupport/ExpectMatchesGolden.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "game/render/PostProcess.h"
#include "game/render/SceneBillboardBatch.h"
#include "game/render/SceneFrame.h"
#include "game/render/UltraFinish.h"
#include "game/render/WorldRenderer.h"
#include "game/render/realgl/tests/GeneratedScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameRenderTest::GeneratedScene;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using OmbrixDravlin::Game::PostProcess;
using OmbrixDravlin::Game::SceneBillboardBatch;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::UltraFinish;
using OmbrixDravlin::Game::WorldRenderer;
using Level = GeneratedScene::Level;
using Profile = VraTest::HeadlessGlDevice::GlProfile;

// Small, so that the software renderer draws every level in well under a second.
constexpr int kWidth = 160;
constexpr int kHeight = 96;
const Color kClearColour(0, 35, 98);

// A device, the scene and the renderer with its screen pass, kept between frames as the game keeps them.
class WorldOnMesa {
public:
    explicit WorldOnMesa(Profile profile)
        : headless_(kWidth, kHeight, profile), scene_(GeneratedScene::WithDepthBuffer(headless_.Device()), kWidth, kHeight)
    {
    }

    // One frame in the game's order; the back buffer's pixels as RGBA rows from the top.
    std::vector<std::uint8_t> DrawFrame(Level level)
    {
        GraphicsDevice& device = headless_.Device();
        scene_.Draw(device, renderer_, post_, level, kClearColour);
        return BackBuffer();
    }

    // One Ultra frame in the game's order; false in `throughUltra` when the
    // finishing pass declined and the frame was drawn as High.
    std::vector<std::uint8_t> DrawUltraFrame(bool& throughUltra)
    {
        return DrawUltraFrame(throughUltra, scene_.UltraFrame());
    }
    std::vector<std::uint8_t> DrawUltraFrame(bool& throughUltra, const SceneFrame& frame)
    {
        throughUltra = scene_.DrawUltra(headless_.Device(), renderer_, post_, ultra_, kClearColour, frame);
        return BackBuffer();
    }
    const GeneratedScene& Scene() const { return scene_; }

private:
    // The back buffer's pixels as RGBA rows from the top.
    std::vector<std::uint8_t> BackBuffer()
    {
        std::vector<Color> shown(static_cast<std::size_t>(kWidth) * kHeight);
        headless_.Device().GetBackBufferData(shown.data(), static_cast<int>(shown.size()));
        std::vector<std::uint8_t> rgba;
        rgba.reserve(shown.size() * 4);
        for (const Color& c : shown) {
            for (const int channel : {c.getRProperty(), c.getGProperty(), c.getBProperty(), c.getAProperty()})
                rgba.push_back(static_cast<std::uint8_t>(channel));
        }
        return rgba;
    }

    VraTest::HeadlessGlDevice headless_;
    GeneratedScene scene_;
    WorldRenderer renderer_;
    PostProcess post_;
    UltraFinish ultra_;
};

const char* LevelName(Level level)
{
    switch (level) {
    case Level::Low:
        return "Low";
    case Level::Medium:
        return "Medium";
    case Level::High:
        return "High";
    }
    return "?";
}

struct Rgb {
    int r;
    int g;
    int b;
    int Sum() const { return r + g + b; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb At(const std::vector<std::uint8_t>& rgba, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

// What each level must show, whatever the references say: places in the
// generated scene picked by eye from the pictures.
void ExpectTheLevelsShowTheirEffects(const std::map<Level, std::vector<std::uint8_t>>& shown)
{
    for (const auto& [level, picture] : shown) {
        // Drawn over the floor below it and under nothing: the opaque passes test depth.
        const Rgb lava = At(picture, 120, 55);
        EXPECT_TRUE(lava.r >= 200 && lava.g >= 80 && lava.g <= 160 && lava.b <= 60)
            << LevelName(level) << " lava " << lava;
        const Rgb crate = At(picture, 60, 78);
        EXPECT_TRUE(crate.r > crate.g && crate.g > crate.b && crate.g < 110) << LevelName(level) << " crate " << crate;
    }
    const auto& medium = shown.at(Level::Medium);
    const auto& high = shown.at(Level::High);
    // The tower's shadow falls on the grass left of its foot; the grass beside it stays lit.
    EXPECT_LT(At(high, 94, 40).Sum() * 10, At(medium, 94, 40).Sum() * 8)
        << "in the shadow " << At(medium, 94, 40) << " -> " << At(high, 94, 40);
    EXPECT_GT(At(high, 85, 40).Sum() * 10, At(medium, 85, 40).Sum() * 9)
        << "in the sun " << At(medium, 85, 40) << " -> " << At(high, 85, 40);
    // The sky just right of the lamp: lit by its glow only when the glow is on.
    EXPECT_GT(At(high, 61, 25).Sum(), At(medium, 61, 25).Sum() + 15)
        << "beside the lamp " << At(medium, 61, 25) << " -> " << At(high, 61, 25);
    EXPECT_LE(At(medium, 61, 25).Sum(), At(shown.at(Level::Low), 61, 25).Sum() + 3)
        << "beside the lamp without glow " << At(shown.at(Level::Low), 61, 25) << " -> " << At(medium, 61, 25);
}

// Places of the same scene that Ultra must still show as such, whatever its reference says.
void ExpectTheUltraFrameShowsTheScene(const std::vector<std::uint8_t>& ultra)
{
    const Rgb lava = At(ultra, 120, 55);
    EXPECT_TRUE(lava.r >= 200 && lava.r > lava.g && lava.g > lava.b) << "lava " << lava;
    const Rgb water = At(ultra, 44, 60);
    EXPECT_TRUE(water.b > water.g && water.g > water.r) << "water " << water;
    const Rgb sky = At(ultra, 80, 10);
    EXPECT_TRUE(sky.b >= 150 && sky.b > sky.r + 80) << "sky " << sky;
    // The tower's shadow reaches the finished picture.
    EXPECT_LT(At(ultra, 94, 40).Sum() * 10, At(ultra, 85, 40).Sum() * 9)
        << "shadow " << At(ultra, 94, 40) << " sun " << At(ultra, 85, 40);
}

struct WorldProfile {
    Profile profile;
    const char* name;
    // Largest difference allowed in a channel, at Low to High and at Ultra.
    int tolerance;
    int ultraTolerance;
    // One profile draws the references; the others are held to them.
    bool writesReference;
};

void PrintTo(const WorldProfile& c, std::ostream* out)
{
    *out << c.name;
}

std::filesystem::path GoldenPath(const std::string& levelName)
{
    return std::filesystem::path(__FILE__).parent_path() / "golden" / ("World" + levelName + ".png");
}

// Runs the frames; false, with a failure, when they threw. Every program
// must compile and nothing be skipped: both would print a notice.
bool DrawsCleanly(const std::string& name, const std::function<void()>& draw)
{
    testing::internal::CaptureStdout();
    try {
        draw();
    } catch (const std::exception& error) {
        testing::internal::GetCapturedStdout();
        ADD_FAILURE() << name << ": the frame threw: " << error.what();
        return false;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name << ": every program compiles, nothing is skipped";
    EXPECT_EQ(metagl::glGetError(), 0u) << name;
    return true;
}

// The mean of the channel sums over a rectangle: the lens's grain changes
// from frame to frame, so single pixels of two frames cannot be compared.
double MeanSum(const std::vector<std::uint8_t>& rgba, int left, int top, int right, int bottom)
{
    double sum = 0.0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            sum += At(rgba, x, y).Sum();
    }
    return sum / ((right - left) * (bottom - top));
}

// At Ultra a billboard glows by its light after exposure: the lamp, a white
// loose billboard, is lit like a surface (glow 1, drawn as a sprite) and
// stays about at the glow's threshold, so the sky around it is as without it;
// the same quad self-lit at glow 3 throws a halo all round.
void ExpectOnlyTheSelfLitLampGlows(WorldOnMesa& world, const std::vector<std::uint8_t>& litLamp)
{
    // Enough frames for the temporal history to catch up with the change.
    constexpr int kFramesPerCase = 4;
    const SceneFrame asBuilt = world.Scene().UltraFrame();
    ASSERT_EQ(asBuilt.looseBillboards.size(), 1u);
    SceneFrame noLamp = asBuilt;
    noLamp.looseBillboards.clear();
    SceneFrame selfLit = noLamp;
    SceneBillboardBatch lamp;
    lamp.sheet = 1;
    lamp.quads = asBuilt.looseBillboards;
    lamp.quads.front().glow = 3.0f;
    selfLit.billboardBatches.push_back(lamp);
    const auto lastOf = [&](const SceneFrame& frame) {
        std::vector<std::uint8_t> shown;
        bool throughUltra = false;
        for (int i = 0; i < kFramesPerCase; ++i)
            shown = world.DrawUltraFrame(throughUltra, frame);
        EXPECT_TRUE(throughUltra);
        return shown;
    };
    const std::vector<std::uint8_t> without = lastOf(noLamp);
    const std::vector<std::uint8_t> selfLitLamp = lastOf(selfLit);

    struct Region {
        const char* where;
        int left, top, right, bottom;
    };
    // Sky around the lamp's disc (x 46 to 58, y 19 to 31).
    for (const Region& r : {Region{"left", 36, 20, 44, 30}, Region{"right", 61, 20, 69, 30},
             Region{"above", 46, 9, 58, 16}}) {
        const double none = MeanSum(without, r.left, r.top, r.right, r.bottom);
        const double lit = MeanSum(litLamp, r.left, r.top, r.right, r.bottom);
        const double glowing = MeanSum(selfLitLamp, r.left, r.top, r.right, r.bottom);
        EXPECT_NEAR(lit, none, 3.0) << r.where << " of the lit lamp";
        EXPECT_GT(glowing, none + 10.0) << r.where << " of the self-lit lamp";
    }
}

class WorldRendererGoldenRealGlTest : public ::testing::TestWithParam<WorldProfile> {};

// The levels follow each other on one device, as when the player changes the
// setting, so that the programs are compiled once. Each frame is drawn twice:
// a steady scene must give the same pixels again.
TEST_P(WorldRendererGoldenRealGlTest, EachLevelShowsItsEffectsMatchesItsReferenceAndStaysSteady)
{
    const WorldProfile& c = GetParam();
    WorldOnMesa world(c.profile);
    std::map<Level, std::vector<std::uint8_t>> shown;
    for (const Level level : {Level::Low, Level::Medium, Level::High}) {
        const std::string name = std::string("World") + LevelName(level);
        std::vector<std::uint8_t> first;
        std::vector<std::uint8_t> second;
        if (!DrawsCleanly(name, [&] {
                first = world.DrawFrame(level);
                second = world.DrawFrame(level);
            }))
            return;
        EXPECT_TRUE(first == second) << name << ": the second frame differs from the first";
        VraTest::ExpectMatchesGolden(
            GoldenPath(LevelName(level)), name + "." + c.name, kWidth, kHeight, first, c.tolerance, c.writesReference);
        shown[level] = std::move(first);
    }
    ExpectTheLevelsShowTheirEffects(shown);
}

// Ultra keeps a history between frames: the first frame has none to blend
// with and the jitter moves on each frame, so a fixed number of frames is
// drawn from a fresh device and the last one is compared.
TEST_P(WorldRendererGoldenRealGlTest, UltraFrameGoesThroughTheFinishingPassAndMatchesItsReference)
{
    constexpr int kFramesDrawn = 3;
    const WorldProfile& c = GetParam();
    const std::string name = "WorldUltra";
    WorldOnMesa world(c.profile);
    std::vector<std::uint8_t> shown;
    bool throughUltra = false;
    if (!DrawsCleanly(name, [&] {
            for (int i = 0; i < kFramesDrawn; ++i)
                shown = world.DrawUltraFrame(throughUltra);
        }))
        return;
    ASSERT_TRUE(throughUltra) << name << ": the finishing pass declined the frame";
    VraTest::ExpectMatchesGolden(GoldenPath("Ultra"), name + "." + c.name, kWidth, kHeight, shown,
        c.ultraTolerance, c.writesReference);
    ExpectTheUltraFrameShowsTheScene(shown);
    ExpectOnlyTheSelfLitLampGlows(world, shown);
}

// llvmpipe draws the same bits on every run, so desktop GL must match exactly.
// The embedded dialect computes at its own precision: a few pixels on shadow
// edges and smoothed edges move by up to 13 steps, and the rest by one or two.
// Ultra's temporal resolve blends those edges away: its pixels move by two at most.
INSTANTIATE_TEST_SUITE_P(Profiles, WorldRendererGoldenRealGlTest,
    ::testing::Values(WorldProfile{Profile::OpenGL33Core, "OpenGL33Core", 0, 0, true},
        WorldProfile{Profile::OpenGLES30, "OpenGLES30", 16, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
