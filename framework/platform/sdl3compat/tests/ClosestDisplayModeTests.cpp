#include "framework/platform/sdl3compat/ClosestDisplayMode.h"

#include <gtest/gtest.h>

using VRA::Platform::Sdl::DisplayMode;
using VRA::Platform::Sdl::Detail::ChooseClosestMode;

namespace {

DisplayMode mode(int w, int h, float hz)
{
    DisplayMode result;
    result.w = w;
    result.h = h;
    result.refresh_rate = hz;
    return result;
}

TEST(ClosestDisplayMode, SmallestModeThatHoldsTheSize)
{
    const std::vector<DisplayMode> modes = {
        mode(1920, 1080, 60), mode(1280, 1024, 60), mode(1280, 720, 60), mode(800, 600, 60)};
    EXPECT_EQ(ChooseClosestMode(modes, 1024, 768, 0), &modes[1]);
    EXPECT_EQ(ChooseClosestMode(modes, 1280, 720, 0), &modes[2]);
    EXPECT_EQ(ChooseClosestMode(modes, 640, 480, 0), &modes[3]);
    EXPECT_EQ(ChooseClosestMode(modes, 2560, 1440, 0), nullptr);
    EXPECT_EQ(ChooseClosestMode({}, 1, 1, 0), nullptr);
}

TEST(ClosestDisplayMode, RefreshRateDecidesBetweenEqualSizes)
{
    const std::vector<DisplayMode> modes = {mode(1920, 1080, 144), mode(1920, 1080, 60), mode(1920, 1080, 50)};
    EXPECT_EQ(ChooseClosestMode(modes, 1920, 1080, 0), &modes[0]);
    EXPECT_EQ(ChooseClosestMode(modes, 1920, 1080, 59.94f), &modes[1]);
    EXPECT_EQ(ChooseClosestMode(modes, 1600, 900, 48), &modes[2]);
}

}  // namespace
