#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Displays.h"
#include "framework/platform/Sdl3Window.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlVideo.h"
#include "framework/platform/tests/FakeWindow.h"

#include <gtest/gtest.h>

#include <memory>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

class Sdl3WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO)); }
    void TearDown() override { Sdl::QuitSubSystem(Sdl::INIT_VIDEO); }

    static std::unique_ptr<Sdl3Window> ownedWindow(int width = 320, int height = 200)
    {
        Sdl::Window* window = Sdl::CreateWindow("game", width, height, 0);
        EXPECT_NE(window, nullptr) << Sdl::GetError();
        return std::make_unique<Sdl3Window>(window, true, nullptr);
    }
};

TEST_F(Sdl3WindowTest, NullWindowIsRefused)
{
    try {
        Sdl3Window window(nullptr, true, nullptr);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_STREQ(e.what(), "VRA::Platform: Sdl3Window failed: constructed with a null SDL_Window");
    }
}

TEST_F(Sdl3WindowTest, PropertiesReadBackWhatWasSet)
{
    auto window = ownedWindow();
    EXPECT_NE(window->GetId(), 0u);
    EXPECT_EQ(window->GetWindowHandle(), window->GetSdlWindow());
    EXPECT_EQ(window->GetTitle(), "game");
    window->SetTitle("Ombrix \xC3\x9C");
    EXPECT_EQ(window->GetTitle(), "Ombrix \xC3\x9C");

    window->SetSize(400, 300);
    const WindowBounds bounds = window->GetClientBounds();
    EXPECT_EQ(bounds.Width, 400);
    EXPECT_EQ(bounds.Height, 300);
    EXPECT_EQ(window->GetPixelSize(), (std::pair<std::int32_t, std::int32_t>{400, 300}));
    EXPECT_FLOAT_EQ(window->GetDisplayScale(), 1.0f);

    // The headless driver cannot change decorations; asking is still no error.
    EXPECT_FALSE(window->IsResizable());
    window->SetResizable(true);
    EXPECT_FALSE(window->IsBorderless());
    window->SetBorderless(true);
    EXPECT_TRUE(window->Sync());
    window->Hide();
    window->Show();
    EXPECT_FALSE(window->IsMinimized());
}

TEST_F(Sdl3WindowTest, HeadlessWindowHasNoNativeHandle)
{
    auto window = ownedWindow();
    const NativeWindowHandle handle = window->GetNativeHandle();
    EXPECT_EQ(handle.system, NativeWindowSystem::Headless);
    EXPECT_FALSE(HasNativeWindow(handle));
    EXPECT_EQ(Describe(handle), "Headless");
}

TEST_F(Sdl3WindowTest, FullscreenModesRoundTrip)
{
    auto window = ownedWindow();
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::Windowed);
    window->SetFullscreenMode(WindowFullscreenMode::BorderlessFullscreen);
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::BorderlessFullscreen);
    // The headless display offers no fullscreen modes: exclusive falls back to desktop size.
    window->SetFullscreenMode(WindowFullscreenMode::ExclusiveFullscreen);
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::BorderlessFullscreen);
    window->SetFullscreenMode(static_cast<WindowFullscreenMode>(9));  // ignored
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::BorderlessFullscreen);
    window->SetFullscreenMode(WindowFullscreenMode::Windowed);
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::Windowed);
}

TEST_F(Sdl3WindowTest, ExclusiveSizeChangeFallsBackToDesktopWhenNoModeFits)
{
    auto window = ownedWindow();
    Sdl::DisplayMode mode;
    mode.displayID = 1;
    mode.w = 1024;
    mode.h = 768;
    ASSERT_TRUE(Sdl::SetWindowFullscreenMode(window->GetSdlWindow(), &mode));
    ASSERT_TRUE(Sdl::SetWindowFullscreen(window->GetSdlWindow(), true)) << Sdl::GetError();
    ASSERT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::ExclusiveFullscreen);
    window->SetSize(4000, 3000);
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::BorderlessFullscreen);
}

TEST_F(Sdl3WindowTest, CentringPlacesTheWindowMidDisplay)
{
    auto window = ownedWindow(320, 200);
    window->CenterOnDisplay();
    const WindowBounds bounds = window->GetClientBounds();
    Sdl::Rect display;
    ASSERT_TRUE(Sdl::GetDisplayBounds(1, &display));
    EXPECT_EQ(bounds.X, (display.w - 320) / 2);
    EXPECT_EQ(bounds.Y, (display.h - 200) / 2);
}

TEST_F(Sdl3WindowTest, OnlyTheOwnerOrTheLastKeepAliveDestroys)
{
    Sdl::Window* raw = Sdl::CreateWindow("shared", 64, 64, 0);
    ASSERT_NE(raw, nullptr);
    const Sdl::WindowID id = Sdl::GetWindowID(raw);
    { Sdl3Window borrowed(raw, false, nullptr); }
    EXPECT_EQ(Sdl::GetWindowFromID(id), raw);

    int deleted = 0;
    Sdl3Window::KeepAlive keepAlive(raw, [&](Sdl::Window* window) {
        ++deleted;
        Sdl::DestroyWindow(window);
    });
    auto first = std::make_unique<Sdl3Window>(raw, false, keepAlive);
    auto second = std::make_unique<Sdl3Window>(raw, false, keepAlive);
    keepAlive.reset();
    first.reset();
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(Sdl::GetWindowFromID(id), raw);
    second.reset();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Sdl::GetWindowFromID(id), nullptr);

    auto owned = ownedWindow();
    const Sdl::WindowID ownedId = owned->GetId();
    {
        // Destroying inside the global lock must not deadlock.
        const SdlGlobalStateLock lock;
        owned.reset();
    }
    EXPECT_EQ(Sdl::GetWindowFromID(ownedId), nullptr);
}

TEST_F(Sdl3WindowTest, WindowsSurviveTheirSubsystemStoppingFirst)
{
    auto window = ownedWindow();
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);  // SDL2 destroys every window here
    EXPECT_EQ(window->GetTitle(), "");
    window.reset();  // must not touch the freed window
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
}

TEST_F(Sdl3WindowTest, DisplaysDescribeTheHeadlessScreen)
{
    Sdl3Displays displays;
    const auto list = displays.GetDisplays();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, 1u);
    EXPECT_GT(list[0].Bounds.Width, 0);
    EXPECT_FLOAT_EQ(list[0].ContentScale, 1.0f);
    EXPECT_EQ(list[0].DesktopWidth, list[0].Bounds.Width);
    EXPECT_EQ(list[0].DesktopHeight, list[0].Bounds.Height);

    EXPECT_TRUE(displays.GetDisplayModes(list[0].Id).empty());  // SDL2 lists only a size-less placeholder
    DisplayMode current;
    ASSERT_TRUE(displays.TryGetCurrentDisplayMode(list[0].Id, current));
    EXPECT_EQ(current.Width, list[0].DesktopWidth);

    auto window = ownedWindow();
    DisplayInfo holder;
    ASSERT_TRUE(displays.TryGetDisplayForWindow(*window, holder));
    EXPECT_EQ(holder.Id, list[0].Id);

    const SdlGlobalStateLock lock;  // re-entrant use must not deadlock
    EXPECT_EQ(displays.GetDisplays().size(), 1u);
    EXPECT_TRUE(displays.TryGetCurrentDisplayMode(list[0].Id, current));
}

TEST_F(Sdl3WindowTest, DisplayQueriesLeaveOutputsAloneWhenTheyFail)
{
    Sdl3Displays displays;
    Testing::FakeWindow foreign;
    DisplayInfo info;
    info.Name = "untouched";
    EXPECT_FALSE(displays.TryGetDisplayForWindow(foreign, info));
    EXPECT_EQ(info.Name, "untouched");

    WindowBounds area{1, 2, 3, 4};
    auto window = ownedWindow();
    EXPECT_FALSE(displays.TryGetSafeAreaForWindow(*window, area));  // SDL2 has no safe area
    EXPECT_FALSE(displays.TryGetSafeAreaForWindow(foreign, area));
    EXPECT_EQ(area.Width, 3);

    DisplayMode mode{7, 8, 9.0f};
    EXPECT_FALSE(displays.TryGetCurrentDisplayMode(99, mode));
    EXPECT_EQ(mode.Width, 7);
    EXPECT_TRUE(displays.GetDisplayModes(99).empty());
}

TEST(Sdl3Displays, NothingWithoutVideo)
{
    Sdl3Displays displays;
    EXPECT_TRUE(displays.GetDisplays().empty());
    EXPECT_TRUE(displays.GetDisplayModes(1).empty());
}

TEST(IPlatformDisplaysDefaults, ScreenSaverStaysEnabled)
{
    class NoScreenSaverControl : public IPlatformDisplays {
    public:
        std::vector<DisplayInfo> GetDisplays() const override { return {}; }
        bool TryGetDisplayForWindow(const IPlatformWindow&, DisplayInfo&) const override { return false; }
        bool TryGetSafeAreaForWindow(const IPlatformWindow&, WindowBounds&) const override { return false; }
        std::vector<DisplayMode> GetDisplayModes(std::uint32_t) const override { return {}; }
        bool TryGetCurrentDisplayMode(std::uint32_t, DisplayMode&) const override { return false; }
    } displays;
    displays.SetScreenSaverEnabled(false);
    EXPECT_TRUE(displays.IsScreenSaverEnabled());
}

}  // namespace
