#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Platform.h"
#include "testsupport/ScopedEnvironment.h"
#include "framework/platform/tests/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// Last: Xlib defines macros such as None and Bool.
#include <X11/Xlib.h>

using namespace VRA::Platform;
using VRA::Platform::Sdl3::Sdl3Platform;

namespace {

int sentinelXErrorHandler(::Display*, XErrorEvent*)
{
    return 0;
}

// Adoption through SDL's x11 driver on a private server (or the session's
// display when no server binary is installed).
class X11Adoption : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server_.Display().empty()) {
            environment_.Set("DISPLAY", server_.Display());
        }
        x_ = XOpenDisplay(nullptr);
        if (x_ == nullptr) {
            GTEST_SKIP() << "no X display is reachable";
        }
        environment_.Set("SDL_VIDEODRIVER", "x11");
        platform_ = std::make_unique<Sdl3Platform>();
        platform_->AcquireSubsystem(PlatformSubsystem::Video);
    }

    void TearDown() override
    {
        if (platform_) {
            platform_->ReleaseSubsystem(PlatformSubsystem::Video);
            platform_.reset();
        }
        if (x_ != nullptr) {
            XCloseDisplay(x_);
        }
    }

    // A window of another client, as a foreign toolkit would make it.
    std::uint64_t makeForeignWindow()
    {
        const ::Window window = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 64, 48, 0, 0, 0);
        XSync(x_, False);
        return window;
    }

    void expectNamesNoWindow(std::uint64_t handle)
    {
        try {
            platform_->AdoptNativeWindowHandle(handle);
            ADD_FAILURE() << "adopted " << handle;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), "AdoptNativeWindowHandle");
            EXPECT_EQ(e.GetDetail(), "the X11 window id names no window");
        }
    }

    VraTest::XvfbServer server_;
    VraTest::ScopedEnvironment environment_;
    ::Display* x_ = nullptr;
    std::unique_ptr<Sdl3Platform> platform_;
};

TEST_F(X11Adoption, AnIdThatNamesNoWindowFailsInsteadOfEndingTheProcess)
{
    expectNamesNoWindow(0x1FFFFFFF);

    const std::uint64_t stale = makeForeignWindow();
    XDestroyWindow(x_, stale);
    XSync(x_, False);
    expectNamesNoWindow(stale);
}

TEST_F(X11Adoption, AForeignWindowIsAdoptedAndTheErrorHandlerIsPutBack)
{
    const XErrorHandler before = XSetErrorHandler(sentinelXErrorHandler);
    const std::uint64_t foreign = makeForeignWindow();
    {
        const std::unique_ptr<IPlatformWindow> adopted = platform_->AdoptNativeWindowHandle(foreign);
        ASSERT_NE(adopted, nullptr);
        EXPECT_EQ(adopted->GetNativeHandle().windowId, foreign);
    }
    expectNamesNoWindow(0x1FFFFFFF);
    EXPECT_EQ(XSetErrorHandler(before), sentinelXErrorHandler);
    XDestroyWindow(x_, foreign);
    XSync(x_, False);
}

}  // namespace
