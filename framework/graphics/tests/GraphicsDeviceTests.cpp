#include "framework/graphics/tests/DeviceTestSupport.h"

#include "framework/graphics/DeviceLostException.h"
#include "framework/graphics/NoSuitableGraphicsDeviceException.h"
#include "framework/platform/IPlatformWindow.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::DisplayOrientation;
using VRA::Platform::PlatformSubsystem;

class GraphicsDeviceTests : public VraTest::DeviceFixture {
protected:
    template <typename Exception, typename F>
    std::string MessageOf(F&& action)
    {
        try {
            action();
        } catch (const Exception& error) {
            return error.what();
        }
        ADD_FAILURE() << "nothing was thrown";
        return "";
    }

    // Counts how often each of the device's own events is raised.
    struct EventCounts {
        int lost = 0;
        int resetting = 0;
        int reset = 0;
        int disposing = 0;
    };

    static void Count(GraphicsDevice& device, EventCounts& counts)
    {
        device.DeviceLost += [&counts](System::Object*, const System::EventArgs&) { ++counts.lost; };
        device.DeviceResetting += [&counts](System::Object*, const System::EventArgs&) { ++counts.resetting; };
        device.DeviceReset += [&counts](System::Object*, const System::EventArgs&) { ++counts.reset; };
        device.Disposing += [&counts](System::Object*, const System::EventArgs&) { ++counts.disposing; };
    }
};

TEST_F(GraphicsDeviceTests, DefaultDeviceIsReachWindowed800x480OnItsOwnGlWindow)
{
    GraphicsDevice device;
    EXPECT_EQ(device.getGraphicsProfileProperty(), GraphicsProfile::Reach);
    EXPECT_EQ(device.getPresentationParametersProperty().getBackBufferWidthProperty(), 800);
    EXPECT_EQ(device.getPresentationParametersProperty().getBackBufferHeightProperty(), 480);
    EXPECT_FALSE(device.getPresentationParametersProperty().getIsFullScreenProperty());
    EXPECT_EQ(device.getAdapterProperty(), GraphicsAdapter::getDefaultAdapterProperty());
    ASSERT_EQ(platform.created.size(), 1u);
    EXPECT_EQ(platform.created[0].width, 800);
    EXPECT_EQ(platform.created[0].graphicsApi, VRA::Platform::WindowGraphicsApi::OpenGl);
    EXPECT_FALSE(platform.created[0].resizable);
    EXPECT_NE(device.GetPlatformWindowInternal(), nullptr);
    EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
    EXPECT_EQ(lastArgs.virtualWidth, 800);
    EXPECT_EQ(lastArgs.surfaceInfo.windowId, device.GetPlatformWindowInternal()->GetId());
    EXPECT_EQ(CallsStartingWith("SetViewport"), std::vector<std::string>{"SetViewport 0 0 800 480 0 1"});
    EXPECT_EQ(CallsStartingWith("ApplyBlendState").size(), 1u);
    EXPECT_EQ(CallsStartingWith("ApplyDepthStencilState").size(), 1u);
    EXPECT_EQ(CallsStartingWith("ApplyRasterizerState"), std::vector<std::string>{"ApplyRasterizerState 2 0 0 0 0"});
    EXPECT_TRUE(VRA::GraphicsRendererSelection::IsLatched());
}

TEST_F(GraphicsDeviceTests, ProfileAboveHiDefIsRefusedBeforeAnyWindowExists)
{
    EXPECT_THROW(MakeDevice(Windowed(), static_cast<GraphicsProfile>(2)), System::ArgumentOutOfRangeException);
    EXPECT_TRUE(platform.created.empty());
    EXPECT_EQ(renderer_, nullptr);
}

TEST_F(GraphicsDeviceTests, WindowChoiceFollowsParameters)
{
    {
        auto headless = Windowed();
        headless.setHeadlessEXTProperty(true);
        auto device = MakeDevice(headless);
        EXPECT_EQ(device->GetPlatformWindowInternal(), nullptr);
        EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
    }
    {
        auto zero = Windowed(0, 0);
        auto device = MakeDevice(zero);
        EXPECT_EQ(platform.created.back().width, 1024);
        EXPECT_EQ(platform.created.back().height, 768);
    }
    {
        auto adopted = Windowed();
        adopted.setDeviceWindowHandleProperty(77);
        const auto createdBefore = platform.created.size();
        auto device = MakeDevice(adopted);
        EXPECT_EQ(platform.created.size(), createdBefore);
        EXPECT_EQ(device->GetWindowHandleInternal(), 77u);
        ASSERT_NE(device->GetPlatformWindowInternal(), nullptr);
        EXPECT_EQ(device->GetPlatformWindowInternal()->GetId(), 77u);
    }
    EXPECT_EQ(platform.windows.alive, 0);
}

TEST_F(GraphicsDeviceTests, CreatedWindowHandleIsStoredOnlyWithNativeHandleSupport)
{
    auto device = MakeDevice();
    EXPECT_EQ(device->GetWindowHandleInternal(), 0u);

    platform.capabilities.nativeWindowHandle = true;
    auto second = MakeDevice();
    EXPECT_EQ(second->GetWindowHandleInternal(), second->GetPlatformWindowInternal()->GetId());
}

TEST_F(GraphicsDeviceTests, NullWindowFromPlatformFailsConstructionAndReleasesVideo)
{
    platform.returnNullWindow = true;
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { MakeDevice(); }), "platform returned a null window");
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
}

TEST_F(GraphicsDeviceTests, ForcedUnavailableRendererFailsWithTheAttemptListAndNoWindow)
{
    environment.Set("VRA_DEBUG_UNAVAILABLE_RENDERERS", " opengl33 ,x");
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([] { GraphicsDevice device; }),
              "VRA: no graphics renderer could be created.\n  attempted:\n  - OPENGL33 (ProbeUnavailable): forced "
              "unavailable by VRA_DEBUG_UNAVAILABLE_RENDERERS");
    EXPECT_TRUE(platform.created.empty());
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
}

TEST_F(GraphicsDeviceTests, ForcedInitFailureWithOneCandidateReachesTheCallerAsThrown)
{
    environment.Set("VRA_DEBUG_FAIL_RENDERER_INIT", "OPENGL33");
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { MakeDevice(); }),
              "OPENGL33: initialization failed (forced by VRA_DEBUG_FAIL_RENDERER_INIT)");
    EXPECT_EQ(platform.created.size(), 1u);
    EXPECT_EQ(platform.windows.alive, 0);
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
}

TEST_F(GraphicsDeviceTests, ForcedInitFailureWithAFallbackNamesTheFirstFailure)
{
    environment.Set("VRA_DEBUG_FAIL_RENDERER_INIT", "opengl33");
    const VRA::GraphicsRendererType chain[] = {VRA::GraphicsRendererType::STUB};
    VRA::GraphicsRendererSelection::SetFallbackChain(chain);
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { MakeDevice(); }),
              "VRA: no graphics renderer could be created.\n  first failure -- OPENGL33: OPENGL33: initialization "
              "failed (forced by VRA_DEBUG_FAIL_RENDERER_INIT)\n  attempted:\n  - OPENGL33 (InitializationFailed): "
              "OPENGL33: initialization failed (forced by VRA_DEBUG_FAIL_RENDERER_INIT)\n  - STUB (NotCompiledIn): not "
              "compiled into this build");
    EXPECT_EQ(platform.windows.alive, 0);
}

TEST_F(GraphicsDeviceTests, NullDeviceFlagNeedsACompiledInHeadlessRenderer)
{
    GraphicsAdapter::setUseNullDeviceProperty(true);
    GraphicsAdapter::setUseReferenceDeviceProperty(true);
    EXPECT_EQ(MessageOf<NoSuitableGraphicsDeviceException>([&] { MakeDevice(); }),
              "GraphicsAdapter.UseNullDevice requires the HEADLESS renderer, which is not compiled into this build.");
    EXPECT_TRUE(platform.created.empty());
}

TEST_F(GraphicsDeviceTests, ForcedHeadlessRendererRunsWithoutWindowOrVideo)
{
    environment.Set("VRA_FORCE_HEADLESS_DEVICE_EXT", "OPENGL33");
    auto device = MakeDevice();
    EXPECT_TRUE(device->getPresentationParametersProperty().getHeadlessEXTProperty());
    EXPECT_EQ(device->GetPlatformWindowInternal(), nullptr);
    EXPECT_TRUE(platform.created.empty());
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
}

TEST_F(GraphicsDeviceTests, SwapIntervalFollowsThePresentationInterval)
{
    struct Case {
        PresentInterval interval;
        int swap;
    };
    const Case cases[] = {
        {PresentInterval::Default, 1}, {PresentInterval::One, 1}, {PresentInterval::Two, 2}, {PresentInterval::Immediate, 0}};
    for (const auto& c : cases) {
        auto parameters = Windowed();
        parameters.setPresentationIntervalProperty(c.interval);
        auto device = MakeDevice(parameters);
        EXPECT_EQ(lastArgs.swapInterval, c.swap);
        device->SetPresentationParameters(parameters);
        EXPECT_EQ(renderer().swapIntervals.back(), c.swap);
    }
}

TEST_F(GraphicsDeviceTests, RendererEventsDriveStatusAndEvents)
{
    auto device = MakeDevice();
    EventCounts counts;
    Count(*device, counts);
    const auto send = [&](VRA::Internal::Renderers::RendererDeviceEvent::Kind kind) {
        lastArgs.deviceEvents(VRA::Internal::Renderers::RendererDeviceEvent{kind});
    };
    using Kind = VRA::Internal::Renderers::RendererDeviceEvent::Kind;

    send(Kind::ContextLost);
    EXPECT_EQ(device->getGraphicsDeviceStatusProperty(), GraphicsDeviceStatus::Lost);
    send(Kind::ResetPending);
    EXPECT_EQ(device->getGraphicsDeviceStatusProperty(), GraphicsDeviceStatus::NotReset);
    send(Kind::ContentLost);
    EXPECT_EQ(device->getGraphicsDeviceStatusProperty(), GraphicsDeviceStatus::NotReset);
    send(Kind::ContextRestored);
    EXPECT_EQ(device->getGraphicsDeviceStatusProperty(), GraphicsDeviceStatus::Normal);
    EXPECT_EQ(counts.lost, 1);
    EXPECT_EQ(counts.resetting, 1);
    EXPECT_EQ(counts.reset, 1);

    // After a rebuilt context the same state is sent again.
    renderer().clearCalls();
    device->setBlendStateProperty(BlendState::Opaque);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState").size(), 1u);
}

TEST_F(GraphicsDeviceTests, ResetAppliesParametersAndRaisesBothEvents)
{
    auto device = MakeDevice();
    EventCounts counts;
    Count(*device, counts);
    renderer().clearCalls();

    device->Reset(Windowed(1280, 720));
    EXPECT_EQ(counts.resetting, 1);
    EXPECT_EQ(counts.reset, 1);
    EXPECT_EQ(device->getPresentationParametersProperty().getBackBufferWidthProperty(), 1280);
    EXPECT_NE(std::find(platform.windows.calls.begin(), platform.windows.calls.end(), "SetSize 1280x720"),
              platform.windows.calls.end());
    EXPECT_EQ(CallsStartingWith("SetVirtualResolution"), std::vector<std::string>{"SetVirtualResolution 1280 720"});
}

TEST_F(GraphicsDeviceTests, ResetRefusesAnInvalidOrientationBeforeAnnouncingTheReset)
{
    auto device = MakeDevice();
    EventCounts counts;
    Count(*device, counts);
    auto parameters = Windowed(1024, 768);
    parameters.setDisplayOrientationProperty(static_cast<DisplayOrientation>(3));
    EXPECT_EQ(MessageOf<System::ArgumentException>([&] { device->Reset(parameters); }),
              std::string("The specified DisplayOrientation is invalid."));
    EXPECT_EQ(counts.resetting, 0);
    EXPECT_EQ(counts.reset, 0);
    EXPECT_EQ(device->getPresentationParametersProperty().getBackBufferWidthProperty(), 800);
}

TEST_F(GraphicsDeviceTests, ResetThatCannotBeginDrawingReportsFailure)
{
    auto device = MakeDevice();
    EventCounts counts;
    Count(*device, counts);
    renderer().canBeginDraw = false;
    EXPECT_THROW(device->Reset(Windowed(1024, 768)), DeviceLostException);
    EXPECT_EQ(counts.reset, 0);
    // What was applied is what the device reports; nothing is left stale.
    EXPECT_EQ(device->getPresentationParametersProperty().getBackBufferWidthProperty(), 1024);
}

TEST_F(GraphicsDeviceTests, ResetRollsBackWhenTheWindowRefusesTheNewSize)
{
    auto device = MakeDevice();
    EventCounts counts;
    Count(*device, counts);
    VraTest::FakeWindow::failSetSize = true;
    EXPECT_THROW(device->Reset(Windowed(1024, 768)), std::runtime_error);
    VraTest::FakeWindow::failSetSize = false;
    EXPECT_EQ(counts.reset, 0);
    device->Reset();
    EXPECT_NE(std::find(platform.windows.calls.begin(), platform.windows.calls.end(), "SetSize 800x480"),
              platform.windows.calls.end());
    EXPECT_EQ(device->getPresentationParametersProperty().getBackBufferWidthProperty(), 800);
}

TEST_F(GraphicsDeviceTests, DisposeReleasesEverythingOnceAndLaterUseIsRefused)
{
    auto device = MakeDevice();
    EventCounts counts;
    Count(*device, counts);
    device->Dispose(false);
    device->Dispose();
    EXPECT_EQ(counts.disposing, 0);
    EXPECT_TRUE(device->getIsDisposedProperty());
    EXPECT_EQ(device->GetRenderer(), nullptr);
    EXPECT_EQ(platform.windows.alive, 0);
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
    EXPECT_THROW(device->getGraphicsDeviceStatusProperty(), System::ObjectDisposedException);
    EXPECT_THROW(device->getDisplayModeProperty(), System::ObjectDisposedException);
    EXPECT_THROW(device->setBlendStateProperty(BlendState::Opaque), System::ObjectDisposedException);

    auto other = MakeDevice();
    other->Dispose();
    EXPECT_EQ(counts.disposing, 0);
}

}  // namespace
