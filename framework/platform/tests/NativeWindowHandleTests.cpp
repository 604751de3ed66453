#include "framework/platform/NativeWindowHandle.h"
#include "framework/platform/tests/FakeWindow.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;

namespace {

int someObject = 0;
void* const present = &someObject;

TEST(NativeWindowHandle, ViewsNeedTheirSystemAndTheirFields)
{
    NativeWindowHandle win32{NativeWindowSystem::Win32, nullptr, present, nullptr, 0};
    Win32NativeWindow win32View;
    EXPECT_TRUE(TryGetWin32(win32, win32View));
    EXPECT_EQ(win32View.hwnd, present);
    X11NativeWindow x11View{present, 5};
    EXPECT_FALSE(TryGetX11(win32, x11View));
    EXPECT_EQ(x11View.window, 5u);  // untouched

    NativeWindowHandle x11{NativeWindowSystem::X11, present, nullptr, nullptr, 0x1234};
    EXPECT_TRUE(TryGetX11(x11, x11View));
    EXPECT_EQ(x11View.window, 0x1234u);
    x11.windowId = 0;
    EXPECT_FALSE(TryGetX11(x11, x11View));

    NativeWindowHandle wayland{NativeWindowSystem::Wayland, present, nullptr, nullptr, 0};
    WaylandNativeWindow waylandView;
    EXPECT_FALSE(TryGetWayland(wayland, waylandView));
    wayland.surface = present;
    EXPECT_TRUE(TryGetWayland(wayland, waylandView));

    CocoaNativeWindow cocoaView;
    UIKitNativeWindow uikitView;
    AndroidNativeWindow androidView;
    EXPECT_TRUE(TryGetCocoa({NativeWindowSystem::Cocoa, nullptr, present, nullptr, 0}, cocoaView));
    EXPECT_FALSE(TryGetCocoa({NativeWindowSystem::UIKit, nullptr, present, nullptr, 0}, cocoaView));
    EXPECT_TRUE(TryGetUIKit({NativeWindowSystem::UIKit, nullptr, present, nullptr, 0}, uikitView));
    EXPECT_TRUE(TryGetAndroid({NativeWindowSystem::Android, nullptr, present, nullptr, 0}, androidView));
    EXPECT_FALSE(TryGetAndroid({NativeWindowSystem::Android, nullptr, nullptr, nullptr, 0}, androidView));
}

TEST(NativeWindowHandle, OnlyRealWindowSystemsHaveNativeWindows)
{
    const struct {
        NativeWindowHandle handle;
        bool expected;
    } cases[] = {
        {{NativeWindowSystem::Win32, nullptr, present, nullptr, 0}, true},
        {{NativeWindowSystem::X11, present, nullptr, nullptr, 9}, true},
        {{NativeWindowSystem::X11, present, nullptr, nullptr, 0}, false},
        {{NativeWindowSystem::Wayland, present, nullptr, present, 0}, true},
        {{NativeWindowSystem::Cocoa, nullptr, nullptr, nullptr, 0}, false},
        {{NativeWindowSystem::Web, present, present, present, 1}, false},
        {{NativeWindowSystem::Headless, present, present, present, 1}, false},
        {{NativeWindowSystem::Terminal, present, present, present, 1}, false},
        {{NativeWindowSystem::Unknown, present, present, present, 1}, false},
        {{static_cast<NativeWindowSystem>(10), present, present, present, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasNativeWindow(c.handle), c.expected) << Describe(c.handle);
    }
}

TEST(NativeWindowHandle, DescribeNamesPresentFieldsWithoutValues)
{
    EXPECT_EQ(Describe({NativeWindowSystem::Win32, nullptr, present, nullptr, 0}), "Win32(window=set)");
    EXPECT_EQ(Describe({NativeWindowSystem::X11, present, nullptr, nullptr, 3}), "X11(display=set, windowId=set)");
    EXPECT_EQ(Describe({}), "Unknown");
    EXPECT_EQ(Describe({NativeWindowSystem::Wayland, present, present, present, 1}),
        "Wayland(display=set, window=set, surface=set, windowId=set)");
}

TEST(NativeWindowHandle, SystemNames)
{
    const char* names[] = {
        "Unknown", "Win32", "X11", "Wayland", "Cocoa", "Android", "Web", "Headless", "Terminal", "UIKit"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ToString(static_cast<NativeWindowSystem>(i)), names[i]);
    }
    EXPECT_EQ(ToString(static_cast<NativeWindowSystem>(10)), "Unknown");
}

TEST(IPlatformWindowDefaults, HandleIsTheIdAndTheRestDoesNothing)
{
    Testing::FakeWindow window;
    EXPECT_EQ(window.IPlatformWindow::GetWindowHandle(), reinterpret_cast<void*>(std::uintptr_t{77}));
    window.CenterOnDisplay();
    window.SetSupportedOrientations(ScreenOrientation::Portrait);
}

}  // namespace
