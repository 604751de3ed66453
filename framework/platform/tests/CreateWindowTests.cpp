#include "framework/platform/IPlatformGlContext.h"
#include "framework/platform/NativeWindowImporter.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/WindowDescription.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VRA::Platform;
using VRA::Platform::Sdl3::Sdl3Platform;

namespace {

class CreateWindow : public ::testing::Test {
protected:
    void SetUp() override { platform_.AcquireSubsystem(PlatformSubsystem::Video); }

    static WindowDescription description(int width = 160, int height = 100)
    {
        WindowDescription result;
        result.title = "Ombrix Dravlin";
        result.width = width;
        result.height = height;
        return result;
    }

    static Sdl::WindowFlags flagsOf(const IPlatformWindow& window)
    {
        return Sdl::GetWindowFlags(Sdl::GetWindowFromID(window.GetId()));
    }

    static void expectFailure(const std::function<void()>& call, const std::string& operation, const std::string& detail)
    {
        try {
            call();
            FAIL() << operation;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), operation);
            EXPECT_EQ(e.GetDetail(), detail);
        }
    }

    Sdl3Platform platform_;
};

TEST_F(CreateWindow, OwnsItsWindow)
{
    auto window = platform_.CreateWindow(description());
    const std::uint32_t id = window->GetId();
    ASSERT_NE(Sdl::GetWindowFromID(id), nullptr);
    EXPECT_EQ(window->GetTitle(), "Ombrix Dravlin");
    EXPECT_EQ(window->GetClientBounds().Width, 160);
    EXPECT_EQ(flagsOf(*window) & Sdl::WINDOW_HIDDEN, 0u);
    window.reset();
    EXPECT_EQ(Sdl::GetWindowFromID(id), nullptr);
}

TEST_F(CreateWindow, FullscreenWindowsAreShownOnlyWhenVisible)
{
    WindowDescription shown = description();
    shown.fullscreenMode = WindowFullscreenMode::BorderlessFullscreen;
    auto window = platform_.CreateWindow(shown);
    EXPECT_EQ(flagsOf(*window) & Sdl::WINDOW_HIDDEN, 0u);
    EXPECT_EQ(window->GetFullscreenMode(), WindowFullscreenMode::BorderlessFullscreen);

    WindowDescription hidden = shown;
    hidden.visible = false;
    auto invisible = platform_.CreateWindow(hidden);
    EXPECT_NE(flagsOf(*invisible) & Sdl::WINDOW_HIDDEN, 0u);
    EXPECT_EQ(invisible->GetFullscreenMode(), WindowFullscreenMode::BorderlessFullscreen);
}

TEST_F(CreateWindow, SizeLimitsApplyPerAxis)
{
    WindowDescription limited = description(160, 100);
    limited.minHeight = 200;  // no minimum width
    auto tall = platform_.CreateWindow(limited);
    EXPECT_EQ(tall->GetClientBounds().Height, 200);
    EXPECT_EQ(tall->GetClientBounds().Width, 160);

    WindowDescription narrow = description(500, 100);
    narrow.maxWidth = 300;  // no maximum height
    auto clipped = platform_.CreateWindow(narrow);
    EXPECT_EQ(clipped->GetClientBounds().Width, 300);
    clipped->SetSize(300, 4000);
    EXPECT_EQ(clipped->GetClientBounds().Height, 4000);

    WindowDescription placed = description();
    placed.useDefaultPosition = false;
    placed.x = 12;
    placed.y = 34;
    auto moved = platform_.CreateWindow(placed);
    EXPECT_EQ(moved->GetClientBounds().X, 12);
    EXPECT_EQ(moved->GetClientBounds().Y, 34);
}

TEST_F(CreateWindow, OpenGlWindowTakesTheBufferRequest)
{
    WindowDescription gl = description();
    gl.graphicsApi = WindowGraphicsApi::OpenGl;
    gl.depthBits = 24;
    gl.stencilBits = 8;
    gl.doubleBuffer = true;
    gl.sampleCount = 1;
    auto window = platform_.CreateWindow(gl);
    EXPECT_NE(flagsOf(*window) & Sdl::WINDOW_OPENGL, 0u);
    IPlatformGlContext* context = platform_.GetGlContext();
    GlContextHandle handle = context->CreateContext(window->GetId(), GlContextDescription{});
    ASSERT_NE(handle, nullptr);
    const GlContextDescription actual = context->GetContextAttributes(handle);
    EXPECT_GE(actual.depthBits, 24);
    EXPECT_EQ(actual.multisampleBuffers, 0);
    context->DestroyContext(handle);
}

TEST_F(CreateWindow, SdlRefusalNamesTheTitle)
{
    expectFailure([&] { platform_.CreateWindow(description(20000, 100)); }, "CreateWindow(Ombrix Dravlin)",
        "Window is too large.");
}

TEST_F(CreateWindow, AdoptionByIdAndHandleNeverOwns)
{
    auto owner = platform_.CreateWindow(description());
    const std::uint32_t id = owner->GetId();
    {
        auto byId = platform_.AdoptWindow(id);
        EXPECT_EQ(byId->GetId(), id);
        auto byHandle =
            platform_.AdoptWindowHandle(reinterpret_cast<std::uintptr_t>(owner->GetWindowHandle()));
        EXPECT_EQ(byHandle->GetId(), id);
    }
    EXPECT_NE(Sdl::GetWindowFromID(id), nullptr);

    expectFailure([&] { platform_.AdoptWindow(0); }, "AdoptWindow", "window id must be non-zero");
    expectFailure([&] { platform_.AdoptWindow(id + 1000); }, "AdoptWindow(" + std::to_string(id + 1000) + ")",
        "no SDL window has that id");
    expectFailure([&] { platform_.AdoptWindowHandle(0); }, "AdoptWindowHandle", "window handle must be non-zero");
    // A pointer that is no window is recognised, not dereferenced by SDL.
    int notAWindow[64] = {};
    expectFailure([&] { platform_.AdoptWindowHandle(reinterpret_cast<std::uintptr_t>(notAWindow)); },
        "AdoptWindowHandle", "no SDL window has that handle");
}

TEST_F(CreateWindow, NativeAdoptionOnAHeadlessDriverIsRefused)
{
    expectFailure([&] { platform_.AdoptNativeWindowHandle(0); }, "AdoptNativeWindowHandle",
        "native window handle must be non-zero");
    expectFailure([&] { platform_.AdoptNativeWindowHandle(0x1234); }, "AdoptNativeWindowHandle",
        "native import is unsupported by offscreen");
}

TEST(NativeWindowAdoption, NeedsVideo)
{
    Sdl3Platform platform;
    try {
        platform.AdoptNativeWindowHandle(0x1234);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetDetail(), "the video subsystem must be acquired first");
    }
}

TEST(NativeWindowAdoption, ImportPlanPerDriver)
{
    using Sdl3::Detail::PlanNativeImport;
    EXPECT_STREQ(PlanNativeImport("windows", 0x5000).property, "SDL.window.create.win32.hwnd");
    EXPECT_STREQ(PlanNativeImport("cocoa", 0x5000).property, "SDL.window.create.cocoa.window");
    const auto largest = PlanNativeImport("x11", 0x1FFFFFFF);
    EXPECT_STREQ(largest.property, "SDL.window.create.x11.window");
    EXPECT_TRUE(largest.isNumber);
    EXPECT_TRUE(largest.refusal.empty());
    EXPECT_EQ(PlanNativeImport("x11", 0x20000000).refusal, "an X11 window id has at most 29 bits");
    EXPECT_EQ(PlanNativeImport("wayland", 1).refusal,
        "an external Wayland surface needs dimensions; use a platform-known window");
    EXPECT_EQ(PlanNativeImport("offscreen", 1).refusal, "native import is unsupported by offscreen");
}

}  // namespace
