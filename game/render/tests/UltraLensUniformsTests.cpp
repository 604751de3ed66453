#include "game/render/UltraLensUniforms.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Microsoft::Xna::Framework::Vector2;
using OmbrixDravlin::Game::LensFocus;
using OmbrixDravlin::Game::LensMotion;

TEST(UltraLensUniforms, ShutterFollowsTheFrameTime)
{
    const std::int64_t start = 5'000'000'000;
    const struct {
        std::int64_t frameNanoseconds;
        float shutter;
    } cases[] = {
        {16'666'667, 0.5f},   // 60 per second
        {33'333'333, 0.25f},  // 30 per second
        {4'166'667, 0.5f},    // 240 per second: clamped
        {1'000'000, 0.5f},    // faster still counts as 240
        {1'000'000'000, 0.008333334f},
        {-2'000'000, 0.5f},   // a clock that stepped back does not blow up the blur
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameNanoseconds);
        const Vector2 motion = LensMotion(true, start, start + c.frameNanoseconds, false);
        EXPECT_NEAR(motion.X, c.shutter, 1e-5f);
        EXPECT_EQ(motion.Y, 1.0f);
    }
}

TEST(UltraLensUniforms, NoMotionBlurOnFirstFrameOrCameraCut)
{
    EXPECT_EQ(LensMotion(false, 0, 16'666'667, false), Vector2(0.5f, 0.0f));
    const Vector2 cut = LensMotion(true, 0, 33'333'333, true);
    EXPECT_NEAR(cut.X, 0.25f, 1e-5f);
    EXPECT_EQ(cut.Y, 0.0f);
}

TEST(UltraLensUniforms, BlurRadiusScalesWithTheLines)
{
    const auto focus = LensFocus(8.0f, 1080);
    EXPECT_EQ(focus.X, 8.0f);
    EXPECT_EQ(focus.Y, 12.0f);
    EXPECT_EQ(focus.Z, 5.0f);
    EXPECT_EQ(focus.W, 1.0f);
    EXPECT_FLOAT_EQ(LensFocus(8.0f, 720).Z, 720.0f * 5.0f / 1080.0f);
}

} // namespace
