#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlProperties.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <gtest/gtest.h>

#include <string>

using namespace VRA::Platform;

namespace {

class SdlVideo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO)) << Sdl::GetError(); }
    void TearDown() override { Sdl::QuitSubSystem(Sdl::INIT_VIDEO); }
};

TEST_F(SdlVideo, PointersThatAreNoWindowAreRecognised)
{
    // SDL2 would dereference these; this layer looks them up first.
    alignas(16) unsigned char notAWindow[256] = {};
    auto* bogus = reinterpret_cast<Sdl::Window*>(notAWindow);
    EXPECT_EQ(Sdl::GetWindowID(bogus), 0u);
    EXPECT_EQ(Sdl::GetWindowID(nullptr), 0u);
    EXPECT_FALSE(Sdl::ShowWindow(bogus));
    EXPECT_EQ(std::string(Sdl::GetError()), "Invalid window");
    Sdl::DestroyWindow(bogus);  // ignored
}

TEST_F(SdlVideo, WindowsAreListedInCreationOrderUntilDestroyed)
{
    Sdl::Window* first = Sdl::CreateWindow("first", 32, 32, Sdl::WINDOW_HIDDEN);
    Sdl::Window* second = Sdl::CreateWindow("second", 32, 32, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Sdl::GetWindows(), (std::vector<Sdl::Window*>{first, second}));
    EXPECT_NE(Sdl::GetWindowFlags(first) & Sdl::WINDOW_HIDDEN, 0u);
    // SDL2's "shown" bit must not read as SDL3's "occluded".
    EXPECT_EQ(Sdl::GetWindowFlags(second) & (Sdl::WINDOW_HIDDEN | Sdl::WINDOW_OCCLUDED), 0u);
    Sdl::DestroyWindow(first);
    EXPECT_EQ(Sdl::GetWindows(), std::vector<Sdl::Window*>{second});
    EXPECT_EQ(Sdl::GetWindowFromID(Sdl::GetWindowID(second)), second);
    Sdl::DestroyWindow(second);
    EXPECT_TRUE(Sdl::GetWindows().empty());
}

TEST_F(SdlVideo, StoppingVideoForgetsTheWindowsSdlDestroyed)
{
    Sdl::Window* window = Sdl::CreateWindow("doomed", 32, 32, 0);
    ASSERT_NE(window, nullptr);
    const Sdl::PropertiesID properties = Sdl::GetWindowProperties(window);
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    EXPECT_TRUE(Sdl::GetWindows().empty());
    EXPECT_EQ(Sdl::GetWindowID(window), 0u);
    EXPECT_FALSE(Sdl::HasProperty(properties, Sdl::PROP_WINDOW_X11_WINDOW_NUMBER));
    Sdl::DestroyWindow(window);  // already gone: only forgotten
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
}

TEST_F(SdlVideo, WhatSdl2LacksReportsFailure)
{
    Sdl::Window* window = Sdl::CreateWindow("lacks", 32, 32, 0);
    ASSERT_NE(window, nullptr);
    Sdl::Rect area;
    EXPECT_FALSE(Sdl::GetWindowSafeArea(window, &area));
    EXPECT_FALSE(Sdl::SetWindowSurfaceVSync(window, 1));
    EXPECT_FALSE(std::string(Sdl::GetError()).empty());
    EXPECT_TRUE(Sdl::SyncWindow(window));
    Sdl::DestroyWindow(window);
}

TEST_F(SdlVideo, DisplaysAreNumberedFromOne)
{
    const std::vector<Sdl::DisplayID> displays = Sdl::GetDisplays();
    ASSERT_EQ(displays, std::vector<Sdl::DisplayID>{1});
    Sdl::Window* window = Sdl::CreateWindow("display", 32, 32, 0);
    EXPECT_EQ(Sdl::GetDisplayForWindow(window), 1u);
    Sdl::DestroyWindow(window);
    Sdl::Rect bounds;
    EXPECT_TRUE(Sdl::GetDisplayBounds(1, &bounds));
    EXPECT_FALSE(Sdl::GetDisplayBounds(0, &bounds));
    EXPECT_FALSE(Sdl::GetDisplayBounds(2, &bounds));
    EXPECT_FLOAT_EQ(Sdl::GetDisplayContentScale(1), 1.0f);
    EXPECT_EQ(Sdl::GetDisplayContentScale(0), 0.0f);
}

TEST_F(SdlVideo, IdsThatNameNoDisplayAreRefusedWhateverTheirValue)
{
    for (const Sdl::DisplayID id : {0u, 2u, 0xFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        Sdl::Rect bounds;
        Sdl::DisplayMode mode;
        EXPECT_FALSE(Sdl::GetDisplayBounds(id, &bounds)) << id;
        EXPECT_FALSE(Sdl::GetDesktopDisplayMode(id, &mode)) << id;
        EXPECT_EQ(Sdl::GetDisplayName(id), nullptr) << id;
        EXPECT_TRUE(Sdl::GetFullscreenDisplayModes(id).empty()) << id;
        EXPECT_EQ(std::string(Sdl::GetError()), "Invalid display") << id;
    }
}

TEST_F(SdlVideo, SizesAndDensity)
{
    Sdl::Window* window = Sdl::CreateWindow("sizes", 300, 200, Sdl::WINDOW_HIGH_PIXEL_DENSITY);
    ASSERT_NE(window, nullptr);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(Sdl::GetWindowSizeInPixels(window, &w, &h));
    EXPECT_EQ(w, 300);
    EXPECT_FLOAT_EQ(Sdl::GetWindowPixelDensity(window), 1.0f);
    EXPECT_FALSE(Sdl::SetWindowSize(window, 0, 10));
    EXPECT_FALSE(Sdl::SetWindowMinimumSize(window, -1, 10));
    EXPECT_TRUE(Sdl::SetWindowMinimumSize(window, 0, 200));
    Sdl::DestroyWindow(window);
}

TEST_F(SdlVideo, TheFullscreenModeIsHandedOutAsACopy)
{
    Sdl::Window* window = Sdl::CreateWindow("mode", 32, 32, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Sdl::GetWindowFullscreenMode(window).has_value());
    Sdl::DisplayMode wanted;
    wanted.displayID = 1;
    wanted.w = 640;
    wanted.h = 480;
    ASSERT_TRUE(Sdl::SetWindowFullscreenMode(window, &wanted));
    const std::optional<Sdl::DisplayMode> held = Sdl::GetWindowFullscreenMode(window);
    // What the caller holds outlives later changes and the window itself.
    Sdl::DisplayMode other = wanted;
    other.w = 800;
    ASSERT_TRUE(Sdl::SetWindowFullscreenMode(window, &other));
    Sdl::DestroyWindow(window);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->w, 640);
    EXPECT_EQ(held->h, 480);
}

TEST(SdlProperties, TypedValuesWithDefaults)
{
    const Sdl::PropertiesID properties = Sdl::CreateProperties();
    ASSERT_NE(properties, 0u);
    int target = 0;
    EXPECT_TRUE(Sdl::SetPointerProperty(properties, "pointer", &target));
    EXPECT_TRUE(Sdl::SetNumberProperty(properties, "number", -5));
    EXPECT_TRUE(Sdl::SetBooleanProperty(properties, "flag", true));
    EXPECT_EQ(Sdl::GetPointerProperty(properties, "pointer", nullptr), &target);
    EXPECT_EQ(Sdl::GetNumberProperty(properties, "number", 0), -5);
    EXPECT_TRUE(Sdl::GetBooleanProperty(properties, "flag", false));
    // A value of another type is not converted.
    EXPECT_EQ(Sdl::GetNumberProperty(properties, "pointer", 7), 7);
    EXPECT_EQ(Sdl::GetPointerProperty(properties, "missing", nullptr), nullptr);
    EXPECT_FALSE(Sdl::SetNumberProperty(properties, "", 1));
    Sdl::DestroyProperties(properties);
    EXPECT_FALSE(Sdl::SetNumberProperty(properties, "number", 1));
    EXPECT_EQ(Sdl::GetNumberProperty(properties, "number", 3), 3);
}

}  // namespace
