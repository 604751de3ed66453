#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/RenderTargetBinding.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <stdexcept>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using VraTest::FailsWith;
using VraTest::FakeTexture;

class DeviceRenderTargetTest : public VraTest::TextureFixture {
protected:
    static RenderTarget2D Target(GraphicsDevice& device, int width, int height,
                                 RenderTargetUsage usage = RenderTargetUsage::PreserveContents,
                                 DepthFormat depth = DepthFormat::None, SurfaceFormat format = SurfaceFormat::Color)
    {
        return RenderTarget2D(device, width, height, false, format, depth, 0, usage);
    }

    static void ExpectViewportAndScissor(const GraphicsDevice& device, int width, int height)
    {
        const Viewport& viewport = device.getViewportProperty();
        EXPECT_EQ(viewport.getWidthProperty(), width);
        EXPECT_EQ(viewport.getHeightProperty(), height);
        EXPECT_EQ(device.getScissorRectangleProperty(), Rectangle(0, 0, width, height));
    }
};

TEST_F(DeviceRenderTargetTest, BindingSetsViewportScissorAndRendererAndUnbindingReturnsToTheBackBuffer)
{
    auto device = MakeDevice(Windowed(800, 480));
    RenderTarget2D target = Target(*device, 256, 128);
    renderer().clearCalls();
    device->SetRenderTarget(&target);
    EXPECT_EQ(CallsStartingWith("SetRenderTargets"), std::vector<std::string>{"SetRenderTargets 1 256x128"});
    ASSERT_EQ(device->GetRenderTargets().size(), 1u);
    EXPECT_EQ(device->GetRenderTargets()[0].getRenderTargetProperty(), &target);
    ExpectViewportAndScissor(*device, 256, 128);
    EXPECT_THROW(device->Present(), System::InvalidOperationException);

    device->SetRenderTarget(nullptr);
    EXPECT_TRUE(device->GetRenderTargets().empty());
    ExpectViewportAndScissor(*device, 800, 480);
    EXPECT_NO_THROW(device->Present());
}

TEST_F(DeviceRenderTargetTest, BackBufferReadbackWaitsUntilTheTargetsAreUnbound)
{
    auto device = MakeDeviceFor(GraphicsProfile::HiDef);
    RenderTarget2D target = Target(*device, 4, 4);
    std::vector<Color> pixels(16);
    const Rectangle corner(0, 0, 4, 4);
    device->SetRenderTarget(&target);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->GetBackBufferData(&corner, pixels.data(), 0, 16); }, "",
                                                             "Cannot use GetBackBufferData when a render target is "
                                                             "active."));
    device->SetRenderTarget(nullptr);
    EXPECT_NO_THROW(device->GetBackBufferData(&corner, pixels.data(), 0, 16));
}

TEST_F(DeviceRenderTargetTest, SameTargetTwiceAndMismatchedSizesAreRefused)
{
    auto device = MakeDevice();
    RenderTarget2D square = Target(*device, 256, 256);
    RenderTarget2D wide = Target(*device, 256, 128);
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Single)] = 1;
    renderer().renderTargetFormatClasses[static_cast<int>(SurfaceFormat::HalfVector4)] = 1;
    RenderTarget2D deeper = Target(*device, 256, 256, RenderTargetUsage::PreserveContents, DepthFormat::None,
                                   SurfaceFormat::HalfVector4);
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] { device->SetRenderTargets({&square, &square}); }, "",
        "The render target has already been set on another index. Each render target may only be set on a single "
        "index at a time."));
    for (RenderTarget2D* second : {&wide, &deeper}) {
        EXPECT_TRUE(FailsWith<System::ArgumentException>(
            [&] { device->SetRenderTargets({&square, second}); }, "",
            "All active render targets must be the same size with the same multisample type and bit depth."));
    }
}

TEST_F(DeviceRenderTargetTest, SimultaneousTargetsAreLimitedByProfile)
{
    auto reach = MakeDeviceFor(GraphicsProfile::Reach);
    RenderTarget2D a = Target(*reach, 4, 4);
    RenderTarget2D b = Target(*reach, 4, 4);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { reach->SetRenderTargets({&a, &b}); }, "",
        "XNA Framework Reach profile supports a maximum of 1 simultaneous rendertargets."));

    auto hiDef = MakeDeviceFor(GraphicsProfile::HiDef);
    renderer().maxRenderTargets = 8;
    std::vector<RenderTarget2D> targets;
    targets.reserve(5);
    for (int i = 0; i < 5; ++i) {
        targets.push_back(Target(*hiDef, 4, 4));
    }
    std::vector<RenderTargetBinding> bindings;
    for (auto& target : targets) {
        bindings.emplace_back(&target);
    }
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { hiDef->SetRenderTargets(bindings); }, "",
        "XNA Framework HiDef profile supports a maximum of 4 simultaneous rendertargets."));
    bindings.pop_back();
    hiDef->SetRenderTargets(bindings);
    EXPECT_EQ(CallsStartingWith("SetRenderTargets").back(), "SetRenderTargets 4 4x4 4x4 4x4 4x4");
    hiDef->SetRenderTarget(nullptr);
}

TEST_F(DeviceRenderTargetTest, BindingChecksNullDisposedForeignAndNonTargetTextures)
{
    auto device = MakeDevice();
    auto other = MakeDevice();
    RenderTarget2D foreign = Target(*other, 4, 4);
    RenderTarget2D disposed = Target(*device, 4, 4);
    disposed.Dispose();
    FakeTexture plain(device.get(), SurfaceFormat::Color);
    Texture2D deviceless;
    RenderTarget2D good = Target(*device, 4, 4);
    const RenderTargetBinding none;

    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { device->SetRenderTargets({none}); }, "",
                                                     "This method does not accept null for this parameter."));
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { device->SetRenderTargets({&disposed}); },
                                                          "RenderTarget2D", ""));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->SetRenderTargets({&foreign}); }, "",
        "Resources can only be used on the GraphicsDevice that they were created on."));
    // Neither a plain texture of this device nor one without any device is a target.
    for (Texture* notATarget : {static_cast<Texture*>(&plain), static_cast<Texture*>(&deviceless)}) {
        EXPECT_TRUE(FailsWith<System::ArgumentException>(
            [&] { device->SetRenderTargets({RenderTargetBinding(notATarget, 0)}); }, "",
            "SetRenderTargets: binding 0 must contain a RenderTarget2D or RenderTargetCube."));
    }
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { device->SetRenderTarget(&disposed); },
                                                          "RenderTarget2D", ""));
    EXPECT_NO_THROW(device->SetRenderTarget(&good));
    device->SetRenderTarget(nullptr);
    device->Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { device->SetRenderTarget(&foreign); },
                                                          "GraphicsDevice", ""));
}

TEST_F(DeviceRenderTargetTest, RefusedBindingLeavesThePreviousBindingsViewportAndScissor)
{
    auto device = MakeDevice();
    RenderTarget2D bound = Target(*device, 64, 32);
    RenderTarget2D first = Target(*device, 16, 16);
    RenderTarget2D mismatched = Target(*device, 8, 8);
    device->SetRenderTarget(&bound);
    device->setScissorRectangleProperty(Rectangle(1, 2, 3, 4));
    renderer().clearCalls();

    EXPECT_THROW(device->SetRenderTargets({&first, &mismatched}), System::ArgumentException);
    EXPECT_TRUE(renderer().calls.empty());
    EXPECT_EQ(device->GetRenderTargets()[0].getRenderTargetProperty(), &bound);
    EXPECT_EQ(device->getViewportProperty().getWidthProperty(), 64);
    EXPECT_EQ(device->getScissorRectangleProperty(), Rectangle(1, 2, 3, 4));

    renderer().failSetRenderTargets = true;
    EXPECT_THROW(device->SetRenderTarget(&first), std::runtime_error);
    EXPECT_EQ(device->GetRenderTargets()[0].getRenderTargetProperty(), &bound);
    renderer().failSetRenderTargets = false;
    device->SetRenderTarget(nullptr);
}

// The renderer is already bound to the new targets when discarding fails;
// the device puts everything back, on the renderer too.
TEST_F(DeviceRenderTargetTest, FailedDiscardPutsThePreviousBindingsBack)
{
    auto device = MakeDevice(Windowed(800, 480));
    RenderTarget2D discarded = Target(*device, 32, 32, RenderTargetUsage::DiscardContents);
    renderer().discardsColors = false;
    renderer().clearCalls();

    EXPECT_THROW(device->SetRenderTarget(&discarded), std::runtime_error);
    EXPECT_TRUE(device->GetRenderTargets().empty());
    ExpectViewportAndScissor(*device, 800, 480);
    EXPECT_EQ(CallsStartingWith("SetRenderTargets"),
              (std::vector<std::string>{"SetRenderTargets 1 32x32", "SetRenderTargets 0"}));
    EXPECT_NO_THROW(device->Present());
    EXPECT_NO_THROW(discarded.Dispose());
}

TEST_F(DeviceRenderTargetTest, SettingTheSameListTwiceTalksToTheRendererOnce)
{
    auto device = MakeDevice();
    RenderTarget2D target = Target(*device, 8, 8);
    renderer().clearCalls();
    device->SetRenderTarget(&target);
    device->SetRenderTargets({&target});
    EXPECT_EQ(CallsStartingWith("SetRenderTargets").size(), 1u);
    device->SetRenderTarget(nullptr);
}

TEST_F(DeviceRenderTargetTest, DestroyedTargetDetachesAndUnbindingStillResetsViewportAndScissor)
{
    auto device = MakeDevice(Windowed(800, 480));
    auto target = std::make_unique<RenderTarget2D>(Target(*device, 64, 64));
    device->SetRenderTarget(target.get());
    target.reset();
    EXPECT_TRUE(device->GetRenderTargets().empty());
    EXPECT_THROW(device->Present(), System::InvalidOperationException);

    renderer().clearCalls();
    device->SetRenderTarget(nullptr);
    EXPECT_EQ(CallsStartingWith("SetRenderTargets"), std::vector<std::string>{"SetRenderTargets 0"});
    ExpectViewportAndScissor(*device, 800, 480);
    EXPECT_NO_THROW(device->Present());
}

TEST_F(DeviceRenderTargetTest, ResetReturnsViewportAndScissorToTheBackBuffer)
{
    for (const bool destroyTarget : {false, true}) {
        SCOPED_TRACE(destroyTarget ? "bound target destroyed" : "target bound");
        auto device = MakeDevice(Windowed(800, 480));
        auto target = std::make_unique<RenderTarget2D>(Target(*device, 64, 64));
        device->SetRenderTarget(target.get());
        if (destroyTarget) {
            target.reset();
        }
        renderer().clearCalls();

        device->Reset();
        EXPECT_TRUE(device->GetRenderTargets().empty());
        ExpectViewportAndScissor(*device, 800, 480);
        EXPECT_EQ(CallsStartingWith("SetRenderTargets"), std::vector<std::string>{"SetRenderTargets 0"});
        ASSERT_FALSE(CallsStartingWith("SetViewport").empty());
        EXPECT_EQ(CallsStartingWith("SetViewport").back(), "SetViewport 0 0 800 480 0 1");
        ASSERT_FALSE(CallsStartingWith("SetScissorRect").empty());
        EXPECT_EQ(CallsStartingWith("SetScissorRect").back(), "SetScissorRect 0 0 800 480");
        EXPECT_NO_THROW(device->Present());
    }
}

TEST_F(DeviceRenderTargetTest, TargetDisposedOnADisposedDeviceLeavesTheRendererAlone)
{
    auto device = MakeDevice();
    RenderTarget2D target = Target(*device, 8, 8);
    device->SetRenderTarget(&target);
    renderer().clearCalls();
    // The device drops its renderer after its resources; the calls are read
    // while the renderer still exists.
    std::vector<std::string> unbinds{"not disposed"};
    target.Disposing += [&](System::Object*, const System::EventArgs&) {
        unbinds = CallsStartingWith("SetRenderTargets");
    };
    device->Dispose();
    EXPECT_TRUE(target.getIsDisposedProperty());
    EXPECT_TRUE(device->GetRenderTargets().empty());
    EXPECT_TRUE(unbinds.empty());
}

TEST_F(DeviceRenderTargetTest, DiscardContentsTargetIsFilledAndItsDepthClearedWhenBound)
{
    auto device = MakeDevice();
    RenderTarget2D discarded = Target(*device, 8, 8, RenderTargetUsage::DiscardContents, DepthFormat::Depth24);
    RenderTarget2D preserved = Target(*device, 8, 8, RenderTargetUsage::PreserveContents, DepthFormat::Depth24);
    renderer().clearCalls();
    device->SetRenderTarget(&discarded);
    EXPECT_EQ(CallsStartingWith("Discard"),
              std::vector<std::string>{"DiscardRenderTargetColorsEXT 1 0.266667 0.133333 0.533333 1"});
    EXPECT_EQ(CallsStartingWith("Clear"), std::vector<std::string>{"ClearDepth 1"});

    renderer().clearCalls();
    device->SetRenderTarget(&preserved);
    EXPECT_TRUE(CallsStartingWith("Discard").empty());
    EXPECT_TRUE(CallsStartingWith("Clear").empty());
    device->SetRenderTarget(nullptr);
}

TEST_F(DeviceRenderTargetTest, ClearsFollowTheBoundTargetsBuffersAndClearTheirContentLostMark)
{
    auto device = MakeDevice();
    RenderTarget2D bound = Target(*device, 8, 8, RenderTargetUsage::PreserveContents, DepthFormat::None);
    RenderTarget2D idle = Target(*device, 8, 8);
    device->SetRenderTarget(&bound);
    bound.NotifyContentLostEXT();
    idle.NotifyContentLostEXT();

    EXPECT_EQ(device->GetDefaultClearOptions(), ClearOptions::Target);
    EXPECT_THROW(device->Clear(Color(0, 0, 0, 255), 0.5f), System::InvalidOperationException);
    device->Clear(Color(0, 0, 0, 255));
    EXPECT_FALSE(bound.getIsContentLostProperty());
    EXPECT_TRUE(idle.getIsContentLostProperty());
    device->SetRenderTarget(nullptr);
}

TEST_F(DeviceRenderTargetTest, MovedTextureIsFollowedBySlotsAndBindingsAndReassignedOneLeavesSlots)
{
    auto device = MakeDevice();
    Texture2D sampled(*device, 2, 2);
    device->getTexturesProperty()(4, &sampled);
    device->DetachMovedTexture(&sampled);
    EXPECT_EQ(device->getTexturesProperty()[4], nullptr);

    device->getTexturesProperty()(4, &sampled);
    Texture2D other(*device, 2, 2);
    device->TransferMovedTexture(&sampled, &other);
    EXPECT_EQ(device->getTexturesProperty()[4], &other);
}

}  // namespace
