// The generated scene drawn on Mesa as the game draws a frame at each effects
// level, read back from the back buffer and compared with a committed picture.
//
// To rewrite the references after an intended change, run with
// VRA_UPDATE_GOLDEN=1, look at the new PNGs under golden/, and commit them:
//   VRA_UPDATE_GOLDEN=1 build/test/game/render/realgl/vra_game_render_gl_tests --gtest_filter='WorldRendererGolden*'

#include "framework/graphics/GraphicsDevice.h"
#include "framework/math/Color.h"
#include "framework/renderers/opengl/devicetestsupport/ExpectMatchesGolden.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "game/render/PostProcess.h"
#include "game/render/WorldRenderer.h"
#include "game/render/realgl/tests/GeneratedScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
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

        std::vector<Color> shown(static_cast<std::size_t>(kWidth) * kHeight);
        device.GetBackBufferData(shown.data(), static_cast<int>(shown.size()));
        std::vector<std::uint8_t> rgba;
        rgba.reserve(shown.size() * 4);
        for (const Color& c : shown) {
            for (const int channel : {c.getRProperty(), c.getGProperty(), c.getBProperty(), c.getAProperty()})
                rgba.push_back(static_cast<std::uint8_t>(channel));
        }
        return rgba;
    }

private:
    VraTest::HeadlessGlDevice headless_;
    GeneratedScene scene_;
    WorldRenderer renderer_;
    PostProcess post_;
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

struct WorldProfile {
    Profile profile;
    const char* name;
    // Largest difference allowed in a channel.
    int tolerance;
    // One profile draws the references; the others are held to them.
    bool writesReference;
};

void PrintTo(const WorldProfile& c, std::ostream* out)
{
    *out << c.name;
}

std::filesystem::path GoldenPath(Level level)
{
    const std::string file = std::string("World") + LevelName(level) + ".png";
    return std::filesystem::path(__FILE__).parent_path() / "golden" / file;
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
        testing::internal::CaptureStdout();
        std::vector<std::uint8_t> first;
        std::vector<std::uint8_t> second;
        try {
            first = world.DrawFrame(level);
            second = world.DrawFrame(level);
        } catch (const std::exception& error) {
            testing::internal::GetCapturedStdout();
            FAIL() << name << ": the frame threw: " << error.what();
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name << ": every program compiles, nothing is skipped";
        EXPECT_EQ(metagl::glGetError(), 0u) << name;
        EXPECT_TRUE(first == second) << name << ": the second frame differs from the first";
        VraTest::ExpectMatchesGolden(
            GoldenPath(level), name + "." + c.name, kWidth, kHeight, first, c.tolerance, c.writesReference);
        shown[level] = std::move(first);
    }
    ExpectTheLevelsShowTheirEffects(shown);
}

// llvmpipe draws the same bits on every run, so desktop GL must match exactly.
// The embedded dialect computes at its own precision: a few pixels on shadow
// edges and smoothed edges move by up to 13 steps, and the rest by one or two.
INSTANTIATE_TEST_SUITE_P(Profiles, WorldRendererGoldenRealGlTest,
    ::testing::Values(WorldProfile{Profile::OpenGL33Core, "OpenGL33Core", 0, true},
        WorldProfile{Profile::OpenGLES30, "OpenGLES30", 16, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
