#include "game/render/UltraExposure.h"
#include "game/render/UltraShaderMath.h"
#include "game/render/UltraTonemap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using namespace OmbrixDravlin::Game;

TEST(UltraExposure, TargetFollowsTheSceneWithinItsClamp)
{
    const float grey = Luminance(Linear(Vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_NEAR(grey, 0.218f, 0.001f);
    const struct {
        float meanLuminance;
        float target;
        float tolerance;
    } cases[] = {
        {kExposureLuminanceFloor, 1.8f, 0.0f}, // black scene: the floor of the logarithm
        {grey, 1.19f, 0.005f},
        {1.0f, 0.85f, 0.0f}, // 1.35 × √0.17 ≈ 0.557 is below the clamp
        {0.0f, 1.8f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanLuminance);
        EXPECT_NEAR(ExposureTarget(c.meanLuminance), c.target, c.tolerance);
    }
}

TEST(UltraExposure, AdaptsFourPercentOfTheWayPerFrame)
{
    float exposure = 1.0f;
    exposure = AdaptExposure(exposure, 1.8f, kExposureAdaptRate);
    EXPECT_FLOAT_EQ(exposure, 1.032f);
    for (int frame = 2; frame <= 17; ++frame) {
        exposure = AdaptExposure(exposure, 1.8f, kExposureAdaptRate);
    }
    EXPECT_NEAR(exposure, 1.40f, 0.005f);
    // Freshly made targets take the target at once.
    EXPECT_EQ(AdaptExposure(1.0f, 1.8f, 1.0f), 1.8f);
}

TEST(UltraExposure, BrightPassKneeAtExposedWhite)
{
    const struct {
        float luminance;
        float share;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.125f}, {2.0f, 0.5f}, {9.0f, 8.0f / 9.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.luminance);
        EXPECT_NEAR(BrightPassShare(c.luminance), c.share, 1e-5f);
    }
}

TEST(UltraTonemap, CurveRunsFromBlackToClampedWhite)
{
    const Vector3 black = TonemapToDisplay(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(black, Vector3(0.0f, 0.0f, 0.0f));
    const Vector3 white = TonemapToDisplay(Vector3(1e6f, 1e6f, 1e6f));
    EXPECT_EQ(white, Vector3(1.0f, 1.0f, 1.0f));

    float previous = 0.0f;
    for (float hdr = 0.05f; hdr < 16.0f; hdr *= 1.5f) {
        const Vector3 display = TonemapToDisplay(Vector3(hdr, hdr, hdr));
        SCOPED_TRACE(hdr);
        // Rising until the division by the white level saturates it.
        if (previous < 1.0f) {
            EXPECT_GT(display.Y, previous);
        } else {
            EXPECT_EQ(display.Y, 1.0f);
        }
        // A grey input stays grey through the fit.
        EXPECT_NEAR(display.X, display.Y, 0.01f);
        EXPECT_NEAR(display.Z, display.Y, 0.01f);
        previous = display.Y;
    }
}

TEST(UltraTonemap, AcesKeepsHueOrderAndItsWhiteLevel)
{
    const Vector3 red = Aces(Vector3(2.0f, 0.1f, 0.1f));
    EXPECT_GT(red.X, red.Y);
    EXPECT_GT(red.X, red.Z);
    // Dividing by 0.79 maps the fit's white to 1: a bright but finite grey
    // sits just below it.
    const Vector3 bright = Aces(Vector3(40.0f, 40.0f, 40.0f));
    EXPECT_GT(bright.Y, 0.79f);
    EXPECT_LE(bright.Y, 1.0f);
}

TEST(UltraTonemap, ExposureAndGlowMix)
{
    const Vector3 hdr = ExposedHdr(Vector3(0.5f, 1.0f, 2.0f), 1.5f, Vector3(1.0f, 2.0f, 0.0f), 0.12f);
    EXPECT_FLOAT_EQ(hdr.X, 0.75f + 0.12f);
    EXPECT_FLOAT_EQ(hdr.Y, 1.5f + 0.24f);
    EXPECT_FLOAT_EQ(hdr.Z, 3.0f);
}

TEST(UltraTonemap, VignetteDarkensOnlyTowardsTheCorners)
{
    EXPECT_EQ(VignetteFactor(Vector2(0.5f, 0.5f)), 1.0f);
    EXPECT_FLOAT_EQ(VignetteFactor(Vector2(0.0f, 0.0f)), 0.825f);
    EXPECT_FLOAT_EQ(VignetteFactor(Vector2(1.0f, 1.0f)), 0.825f);
    EXPECT_FLOAT_EQ(VignetteFactor(Vector2(1.0f, 0.5f)), 1.0f - 0.25f * 0.35f);
}

} // namespace
