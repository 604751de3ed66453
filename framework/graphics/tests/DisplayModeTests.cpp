#include "framework/graphics/DisplayMode.h"

#include <gtest/gtest.h>

namespace {

using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Graphics::DisplayMode;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

struct TextCase {
    DisplayMode mode;
    const char* text;
};

TEST(DisplayModeTests, ToStringPrintsFormatNameAndSevenDigitRatio)
{
    const TextCase cases[] = {
        {DisplayMode(1280, 720, SurfaceFormat::Color), "{Width:1280 Height:720 Format:Color AspectRatio:1.777778}"},
        {DisplayMode(800, 480, SurfaceFormat::Bgr565), "{Width:800 Height:480 Format:Bgr565 AspectRatio:1.666667}"},
        {DisplayMode(640, 480, SurfaceFormat::UShortEXT), "{Width:640 Height:480 Format:UShortEXT AspectRatio:1.333333}"},
        {DisplayMode(100, 100, static_cast<SurfaceFormat>(27)), "{Width:100 Height:100 Format:27 AspectRatio:1}"},
        {DisplayMode(0, 480, SurfaceFormat::Color), "{Width:0 Height:480 Format:Color AspectRatio:0}"},
        {DisplayMode(), "{Width:0 Height:0 Format:Color AspectRatio:0}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mode.ToString(), c.text);
    }
}

TEST(DisplayModeTests, ZeroSideGivesZeroRatioAndWholeModeTitleSafeArea)
{
    const DisplayMode mode(0, 480, SurfaceFormat::Color);
    EXPECT_EQ(mode.getAspectRatioProperty(), 0.0f);
    EXPECT_EQ(mode.getTitleSafeAreaProperty(), Rectangle(0, 0, 0, 480));
}

TEST(DisplayModeTests, EqualityAndHashFollowAllThreeMembers)
{
    const DisplayMode a(1920, 1080, SurfaceFormat::Color);
    const DisplayMode b(1920, 1080, SurfaceFormat::Color);
    const DisplayMode otherFormat(1920, 1080, SurfaceFormat::Bgr565);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), 1920 ^ 1080);
    EXPECT_TRUE(a != otherFormat);
    EXPECT_FALSE(a.Equals(&otherFormat));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_EQ(a.GetTypeName(), "Microsoft.Xna.Framework.Graphics.DisplayMode");
}

}  // namespace
