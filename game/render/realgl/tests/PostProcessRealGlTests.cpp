// The screen passes on Mesa: a picture drawn between Begin and End is read
// back from the back buffer.

#include "framework/graphics/BlendState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/Color.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "game/render/PostProcess.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::SpriteBatch;
using Microsoft::Xna::Framework::Graphics::SpriteSortMode;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using OmbrixDravlin::Game::PostProcess;

const Color kSky(0, 35, 98);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Picture(int w, int h, const std::function<Color(int x, int y)>& paint) : width(w), height(h)
    {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                pixels.push_back(paint(x, y));
        }
    }

    const Color& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::string Describe(const Color& c)
{
    return "(" + std::to_string(c.getRProperty()) + ", " + std::to_string(c.getGProperty()) + ", " +
        std::to_string(c.getBProperty()) + ")";
}

// Begins a frame of width x height, draws the world picture (if any) as the
// world pass would, finishes the frame and reads the back buffer.
Picture ThroughPostProcess(int width, int height, const Picture* world, bool glow,
    VraTest::HeadlessGlDevice::GlProfile profile = VraTest::HeadlessGlDevice::GlProfile::OpenGL33Core)
{
    VraTest::HeadlessGlDevice headless(width, height, profile);
    GraphicsDevice& device = headless.Device();
    PostProcess post;
    testing::internal::CaptureStdout();
    const bool begun = post.Begin(device, kSky, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "every program compiles";
    EXPECT_TRUE(begun);
    if (world != nullptr) {
        Texture2D texture(device, world->width, world->height);
        texture.SetData(world->pixels.data(), static_cast<int>(world->pixels.size()));
        SpriteBatch sprites(device);
        sprites.Begin(SpriteSortMode::Deferred, BlendState::Opaque, &SamplerState::PointClamp, nullptr, nullptr);
        sprites.Draw(texture, Rectangle(0, 0, world->width, world->height), Color::White);
        sprites.End();
    }
    post.End(device, glow);
    Picture shown(width, height, [](int, int) { return Color(); });
    device.GetBackBufferData(shown.pixels.data(), static_cast<int>(shown.pixels.size()));
    return shown;
}

Picture ThroughPostProcess(const Picture& world, bool glow)
{
    return ThroughPostProcess(world.width, world.height, &world, glow);
}

Picture BlockOnBlack(const Color& block)
{
    // A block of 8 x 8 covers whole texels of the 16 x 16 glow targets.
    return Picture(64, 64, [&block](int x, int y) {
        return x >= 28 && x < 36 && y >= 28 && y < 36 ? block : Color(0, 0, 0);
    });
}

// Pixels of shown that differ from world, as "x,y world -> shown" lines.
std::string Changes(const Picture& world, const Picture& shown, const std::function<bool(int x, int y)>& where)
{
    std::string changes;
    for (int y = 0; y < world.height; ++y) {
        for (int x = 0; x < world.width; ++x) {
            if (where(x, y) && !(world.At(x, y) == shown.At(x, y)))
                changes += std::to_string(x) + "," + std::to_string(y) + " " + Describe(world.At(x, y)) + " -> " +
                    Describe(shown.At(x, y)) + "\n";
        }
    }
    return changes;
}

bool Between(int value, int a, int b)
{
    return value > std::min(a, b) && value < std::max(a, b);
}

TEST(PostProcessRealGlTest, WithoutGlowAFlatFrameIsCopiedUnchanged)
{
    struct Case {
        const char* what;
        int width;
        int height;
        Color colour;
    };
    const std::vector<Case> cases = {
        {"sky", 16, 16, kSky},
        {"white", 12, 8, Color(255, 255, 255)},
        {"grey on an odd screen", 13, 7, Color(128, 64, 200)},
        {"one texel of glow target", 6, 6, Color(10, 200, 30)},
    };
    for (const Case& c : cases) {
        const Picture world(c.width, c.height, [&c](int, int) { return c.colour; });
        EXPECT_EQ(Changes(world, ThroughPostProcess(world, false), [](int, int) { return true; }), "") << c.what;
    }
}

TEST(PostProcessRealGlTest, AFrameWithNothingDrawnShowsTheClearColour)
{
    const Picture sky(10, 6, [](int, int) { return kSky; });
    EXPECT_EQ(Changes(sky, ThroughPostProcess(10, 6, nullptr, false), [](int, int) { return true; }), "");
}

TEST(PostProcessRealGlTest, QuartersKeepTheirPlaceAndFlatInsides)
{
    // Four colours of clearly different brightness, so that a flipped copy shows.
    const Picture world(16, 16, [](int x, int y) {
        if (y < 8)
            return x < 8 ? Color(255, 0, 0) : Color(0, 0, 255);
        return x < 8 ? Color(0, 255, 0) : Color(255, 255, 255);
    });
    const Picture shown = ThroughPostProcess(world, false);
    const auto awayFromTheSeams = [](int x, int y) { return std::abs(2 * x - 15) > 4 && std::abs(2 * y - 15) > 4; };
    EXPECT_EQ(Changes(world, shown, awayFromTheSeams), "");
}

TEST(PostProcessRealGlTest, EdgeSmoothingBlendsOnlyContrastingSteps)
{
    struct Case {
        const char* what;
        Color dark;
        Color light;
        bool smoothed;
    };
    const std::vector<Case> cases = {
        {"black and white", Color(0, 0, 0), Color(255, 255, 255), true},
        {"grey and near white", Color(120, 120, 120), Color(250, 250, 250), true},
        // Below the fixed floor of the luma range.
        {"a faint step in the dark", Color(100, 100, 100), Color(107, 107, 107), false},
        // Above the floor but below an eighth of the brightest luma.
        {"a faint step in the light", Color(200, 200, 200), Color(225, 225, 225), false},
    };
    for (const Case& c : cases) {
        // A staircase at 45 degrees, the shape edge smoothing is for.
        const Picture world(16, 16, [&c](int x, int y) { return x + y < 16 ? c.dark : c.light; });
        const Picture shown = ThroughPostProcess(world, false);
        const auto nearTheEdge = [](int x, int y) { return std::abs(x + y - 16) <= 2; };
        EXPECT_EQ(Changes(world, shown, [&](int x, int y) { return !nearTheEdge(x, y); }), "") << c.what;
        int blended = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Color& got = shown.At(x, y);
                if (Between(got.getRProperty(), c.dark.getRProperty(), c.light.getRProperty()) &&
                    Between(got.getGProperty(), c.dark.getGProperty(), c.light.getGProperty()))
                    ++blended;
            }
        }
        if (c.smoothed)
            EXPECT_GE(blended, 8) << c.what;
        else
            EXPECT_EQ(Changes(world, shown, nearTheEdge), "") << c.what;
    }
}

TEST(PostProcessRealGlTest, OnlyBrightPartsGlowAndOnlyWithGlowOn)
{
    struct Case {
        const char* what;
        Color block;
        bool glow;
        bool spreads;
    };
    const std::vector<Case> cases = {
        {"white with glow", Color(255, 255, 255), true, true},
        {"white without glow", Color(255, 255, 255), false, false},
        // Each below one of the two thresholds: too dim overall, and light but not near white.
        {"pure red with glow", Color(255, 0, 0), true, false},
        {"light grey with glow", Color(212, 212, 212), true, false},
    };
    for (const Case& c : cases) {
        const Picture world = BlockOnBlack(c.block);
        const Picture shown = ThroughPostProcess(world, c.glow);
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{24, 32}, {32, 24}, {39, 31}, {31, 40}}) {
            const Color& got = shown.At(x, y);
            const int light = got.getRProperty() + got.getGProperty() + got.getBProperty();
            if (c.spreads)
                EXPECT_GT(light, 30) << c.what << " at " << x << "," << y << " " << Describe(got);
            else
                EXPECT_EQ(light, 0) << c.what << " at " << x << "," << y << " " << Describe(got);
        }
        EXPECT_EQ(Changes(world, shown, [](int x, int y) { return x == 0 || y == 0 || x == 63 || y == 63; }), "")
            << c.what << ": the glow stays near the block";
    }
}

TEST(PostProcessRealGlTest, EveryPassRunsInTheEmbeddedDialectToo)
{
    using GlProfile = VraTest::HeadlessGlDevice::GlProfile;
    const Picture world = BlockOnBlack(Color(255, 255, 255));
    const Picture shown = ThroughPostProcess(world.width, world.height, &world, true, GlProfile::OpenGLES30);
    EXPECT_GT(shown.At(24, 32).getRProperty(), 10) << Describe(shown.At(24, 32));
    EXPECT_GT(shown.At(32, 32).getRProperty(), 240) << Describe(shown.At(32, 32));
    EXPECT_EQ(shown.At(0, 0), Color(0, 0, 0));
}

TEST(PostProcessRealGlTest, FramesAcrossAResizeUseTheNewTargets)
{
    VraTest::HeadlessGlDevice headless(24, 24);
    GraphicsDevice& device = headless.Device();
    PostProcess post;
    for (int side : {0, 12, 12, 0}) {
        ASSERT_TRUE(post.Begin(device, kSky, side, side)) << side;
        post.End(device, true);
    }
    ASSERT_TRUE(post.Begin(device, Color(0, 0, 0), 0, 0));
    post.End(device, true);
    std::vector<Color> shown(24 * 24);
    device.GetBackBufferData(shown.data(), static_cast<int>(shown.size()));
    EXPECT_EQ(shown[0], Color(0, 0, 0)) << Describe(shown[0]);
    EXPECT_EQ(shown[shown.size() - 1], Color(0, 0, 0)) << Describe(shown[shown.size() - 1]);
}

} // namespace
