#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZIThreadContextLeaseControl.h"
#include "framework/renderers/opengl/tests/RecordingPlatformGlContext.h"
#include "framework/renderers/opengl/tests/ScopedActiveProfile.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/tests/LogCapture.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/testsupport/FakeGlContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using VRA::Internal::Renderers::IRendererThreadContextLease;
using VRA::Internal::Renderers::RendererThreadContextLeaseRelease;
using VRA::Internal::Renderers::VudoZI::ActiveGlProfile;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIPlatformContext;
using VRA::Internal::Renderers::VudoZI::VudoZIThreadContextLeaseControl;
using VudoZIRendererTest::MakeCurrentCall;
using VudoZIRendererTest::RecordingPlatformGlContext;

constexpr std::uint32_t kRendererWindow = 7;
constexpr std::uint32_t kOtherWindow = 9;

class LeaseControlTest : public ::testing::Test {
protected:
    LeaseControlTest()
    {
        fake.ProvideAll();
        fake.SetString(0x1F02, "OpenGL ES 3.0");
        rendererContext = platform.CreateContext(kRendererWindow, {});
        otherContext = platform.CreateContext(kOtherWindow, {});
        platformContext = std::make_shared<VudoZIPlatformContext>(VudoZIPlatformContext{
            platform, kRendererWindow, {}, rendererContext, GlProfile::OpenGLES30, platform.GetProcAddressLoader()});
        control = std::make_shared<VudoZIThreadContextLeaseControl>(platformContext);
    }

    std::unique_ptr<IRendererThreadContextLease> Acquire(RendererThreadContextLeaseRelease mode)
    {
        return VudoZIThreadContextLeaseControl::Acquire(control, mode);
    }

    static bool SameCall(const MakeCurrentCall& call, std::uint32_t windowId, void* context)
    {
        return call.windowId == windowId && call.context == context;
    }

    VudoZIRendererTest::ScopedActiveProfile activeProfile;
    VraTest::ScopedMetaglThreadState threadState;
    VraTest::FakeGlContext fake;
    RecordingPlatformGlContext platform;
    void* rendererContext = nullptr;
    void* otherContext = nullptr;
    std::shared_ptr<VudoZIPlatformContext> platformContext;
    std::shared_ptr<VudoZIThreadContextLeaseControl> control;
};

TEST_F(LeaseControlTest, NestedLeasesBindOnceAndRestoreAtTheEnd)
{
    auto outer = Acquire(RendererThreadContextLeaseRelease::Frame);
    auto inner = Acquire(RendererThreadContextLeaseRelease::Resource);
    EXPECT_EQ(2u, control->Depth());
    ASSERT_EQ(1u, platform.Calls().size());
    EXPECT_TRUE(SameCall(platform.Calls()[0], kRendererWindow, rendererContext));
    EXPECT_TRUE(metagl::IsInitialized());
    EXPECT_EQ(GlProfile::OpenGLES30, ActiveGlProfile());

    inner.reset();
    EXPECT_EQ(1u, platform.Calls().size());
    EXPECT_TRUE(control->IsHeldByCallingThread());
    outer.reset();
    ASSERT_EQ(2u, platform.Calls().size());
    EXPECT_TRUE(SameCall(platform.Calls()[1], kRendererWindow, nullptr));
    EXPECT_FALSE(control->IsHeldByCallingThread());
}

TEST_F(LeaseControlTest, ReleaseGivesBackWhatWasCurrent)
{
    struct RestoreCase {
        const char* label;
        std::uint32_t previousWindow;
        bool previousIsRenderer;
        bool previousIsOther;
        RendererThreadContextLeaseRelease mode;
        std::uint32_t expectedWindow;
        const char* expectedContext;
    };
    const std::vector<RestoreCase> cases{
        {"nothing current, resource", 0, false, false, RendererThreadContextLeaseRelease::Resource, kRendererWindow,
            "none"},
        {"renderer current, frame", kRendererWindow, true, false, RendererThreadContextLeaseRelease::Frame,
            kRendererWindow, "none"},
        {"renderer current, resource", kRendererWindow, true, false, RendererThreadContextLeaseRelease::Resource,
            kRendererWindow, "renderer"},
        {"other current, resource", kOtherWindow, false, true, RendererThreadContextLeaseRelease::Resource,
            kOtherWindow, "other"},
        {"other current, frame", kOtherWindow, false, true, RendererThreadContextLeaseRelease::Frame, kOtherWindow,
            "other"},
    };
    for (const RestoreCase& c : cases) {
        void* previous = c.previousIsRenderer ? rendererContext : (c.previousIsOther ? otherContext : nullptr);
        platform.SetCurrent(c.previousWindow, previous);
        platform.ClearCalls();
        Acquire(c.mode).reset();
        const std::vector<MakeCurrentCall> calls = platform.Calls();
        ASSERT_EQ(2u, calls.size()) << c.label;
        void* expected = std::string(c.expectedContext) == "renderer"
            ? rendererContext
            : (std::string(c.expectedContext) == "other" ? otherContext : nullptr);
        EXPECT_TRUE(SameCall(calls[1], c.expectedWindow, expected)) << c.label;
    }
}

TEST_F(LeaseControlTest, RefusedBindPassesAndLeavesTheControlFree)
{
    platform.RefuseContext(rendererContext);
    EXPECT_THROW((void)Acquire(RendererThreadContextLeaseRelease::Resource), VRA::Platform::PlatformException);
    EXPECT_FALSE(control->IsHeldByCallingThread());

    platform.RefuseContext(nullptr);
    std::promise<bool> acquired;
    std::thread other([&] {
        VraTest::ScopedMetaglThreadState otherState;
        auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
        acquired.set_value(control->IsHeldByCallingThread());
    });
    auto result = acquired.get_future();
    ASSERT_EQ(std::future_status::ready, result.wait_for(std::chrono::seconds(10)));
    EXPECT_TRUE(result.get());
    other.join();
}

TEST_F(LeaseControlTest, EntryPointsThatDoNotLoadRefuseTheLease)
{
    fake.Withhold("glDrawArrays");
    try {
        (void)Acquire(RendererThreadContextLeaseRelease::Resource);
        ADD_FAILURE() << "nothing thrown";
    } catch (const VRA::Platform::PlatformException& error) {
        EXPECT_EQ("VudoZIRenderer::EnsureCallingThreadContext", error.GetOperation());
        EXPECT_EQ("failed to initialize GL dispatch for the calling thread", error.GetDetail());
    }
    EXPECT_FALSE(control->IsHeldByCallingThread());
}

TEST_F(LeaseControlTest, FailedRestoreIsLoggedAndTheLeaseStillEnds)
{
    VraTest::LogCapture log;
    platform.SetCurrent(kOtherWindow, otherContext);
    auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
    platform.RefuseContext(otherContext);
    lease.reset();
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("Failed to release VudoZI context ownership: ")) << lines[0];
    EXPECT_FALSE(control->IsHeldByCallingThread());
}

TEST_F(LeaseControlTest, SecondThreadWaitsThenLoadsItsOwnEntryPoints)
{
    auto held = Acquire(RendererThreadContextLeaseRelease::Frame);
    std::atomic<bool> entered{false};
    std::promise<bool> loaded;
    std::thread waiter([&] {
        VraTest::ScopedMetaglThreadState waiterState;
        const bool loadedBefore = metagl::IsInitialized();
        auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
        entered = true;
        loaded.set_value(!loadedBefore && metagl::IsInitialized() && ActiveGlProfile() == GlProfile::OpenGLES30);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entered.load());
    held.reset();
    auto result = loaded.get_future();
    ASSERT_EQ(std::future_status::ready, result.wait_for(std::chrono::seconds(10)));
    EXPECT_TRUE(result.get());
    waiter.join();
}

using LeaseControlDeathTest = LeaseControlTest;

TEST_F(LeaseControlDeathTest, LeaseReleasedOnAnotherThreadEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
            std::thread([&] { lease.reset(); }).join();
        },
        "released without matching acquisition");
}

TEST(ActiveGlProfileTest, NewThreadsStartOnDesktopCore)
{
    GlProfile seen = GlProfile::WebGL2;
    std::thread([&] { seen = ActiveGlProfile(); }).join();
    EXPECT_EQ(GlProfile::OpenGL33Core, seen);
}

}  // namespace
