#include "framework/graphics/GraphicsAdapter.h"

#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformDisplays.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/tests/FakePlatform.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Microsoft::Xna::Framework::Graphics::DisplayMode;
using Microsoft::Xna::Framework::Graphics::GraphicsAdapter;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using VRA::Platform::PlatformSubsystem;

class FakeDisplays : public VRA::Platform::IPlatformDisplays {
public:
    std::vector<VRA::Platform::DisplayInfo> displays;
    std::map<std::uint32_t, std::vector<VRA::Platform::DisplayMode>> modes;
    std::map<std::uint32_t, VRA::Platform::DisplayMode> current;

    std::vector<VRA::Platform::DisplayInfo> GetDisplays() const override { return displays; }
    bool TryGetDisplayForWindow(const VRA::Platform::IPlatformWindow&, VRA::Platform::DisplayInfo&) const override
    {
        return false;
    }
    bool TryGetSafeAreaForWindow(const VRA::Platform::IPlatformWindow&, VRA::Platform::WindowBounds&) const override
    {
        return false;
    }
    std::vector<VRA::Platform::DisplayMode> GetDisplayModes(std::uint32_t id) const override
    {
        const auto found = modes.find(id);
        return found == modes.end() ? std::vector<VRA::Platform::DisplayMode>{} : found->second;
    }
    bool TryGetCurrentDisplayMode(std::uint32_t id, VRA::Platform::DisplayMode& out) const override
    {
        const auto found = current.find(id);
        if (found == current.end()) {
            return false;
        }
        out = found->second;
        return true;
    }
};

VRA::Platform::DisplayInfo Display(std::uint32_t id, std::string name)
{
    VRA::Platform::DisplayInfo display;
    display.Id = id;
    display.Name = std::move(name);
    return display;
}

class DisplayPlatform : public VRA::Platform::Testing::FakePlatform {
public:
    FakeDisplays* service = nullptr;
    FakeDisplays displays;
    VRA::Platform::IPlatformDisplays* GetDisplays() override { return service; }
};

class GraphicsAdapterTests : public ::testing::Test {
protected:
    void SetUp() override { VRA::Platform::SetCurrentPlatform(&platform); }

    void TearDown() override
    {
        platform.service = nullptr;
        GraphicsAdapter::AdaptersChanged();
        GraphicsAdapter::setUseNullDeviceProperty(false);
        GraphicsAdapter::setUseReferenceDeviceProperty(false);
        VRA::Platform::SetCurrentPlatform(nullptr);
    }

    void UseDisplays() { platform.service = &platform.displays; }

    static std::vector<DisplayMode> ModesOf(const GraphicsAdapter& adapter)
    {
        const auto& modes = adapter.getSupportedDisplayModesProperty();
        return {modes.begin(), modes.end()};
    }

    DisplayPlatform platform;
};

TEST_F(GraphicsAdapterTests, WithoutDisplayServiceOneFallbackAdapterAndNoVideoPin)
{
    GraphicsAdapter::AdaptersChanged();
    const auto& adapters = GraphicsAdapter::getAdaptersProperty();
    ASSERT_EQ(adapters.size(), 1u);
    auto& adapter = *adapters[0];
    EXPECT_EQ(adapter.getDescriptionProperty(), "Default Display");
    EXPECT_EQ(adapter.getDeviceNameProperty(), "\\\\.\\DISPLAY1");
    EXPECT_EQ(adapter.getDeviceNameProperty().size(), 12u);
    EXPECT_EQ(adapter.getMonitorHandleProperty(), 0u);
    EXPECT_EQ(ModesOf(adapter), std::vector<DisplayMode>{DisplayMode(800, 480, SurfaceFormat::Color)});
    EXPECT_EQ(adapter.getCurrentDisplayModeProperty(), DisplayMode(800, 480, SurfaceFormat::Color));
    EXPECT_TRUE(adapter.getIsWideScreenProperty());
    EXPECT_TRUE(adapter.getIsDefaultAdapterProperty());
    EXPECT_EQ(GraphicsAdapter::getDefaultAdapterProperty(), &adapter);
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
}

TEST_F(GraphicsAdapterTests, DisplaysBecomeAdaptersInPlatformOrderAndKeepVideoPinned)
{
    UseDisplays();
    platform.displays.displays = {Display(7, "Left Monitor"), Display(9, "")};
    platform.displays.current[7] = {1920, 1080, 60.0f};
    GraphicsAdapter::AdaptersChanged();

    const auto& adapters = GraphicsAdapter::getAdaptersProperty();
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0]->getDescriptionProperty(), "Left Monitor");
    EXPECT_EQ(adapters[0]->getDeviceNameProperty(), "\\\\.\\DISPLAY1");
    EXPECT_EQ(adapters[1]->getDescriptionProperty(), "Display 1");
    EXPECT_EQ(adapters[1]->getDeviceNameProperty(), "\\\\.\\DISPLAY2");
    EXPECT_TRUE(adapters[0]->getIsDefaultAdapterProperty());
    EXPECT_FALSE(adapters[1]->getIsDefaultAdapterProperty());
    EXPECT_EQ(adapters[0]->getCurrentDisplayModeProperty(), DisplayMode(1920, 1080, SurfaceFormat::Color));
    EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
}

TEST_F(GraphicsAdapterTests, ModesRunSmallestFirstWithOneEntryPerSize)
{
    UseDisplays();
    platform.displays.displays = {Display(3, "Main")};
    platform.displays.modes[3] = {{1920, 1080, 60.0f}, {1920, 1080, 50.0f}, {1280, 720, 60.0f}};
    GraphicsAdapter::AdaptersChanged();

    EXPECT_EQ(ModesOf(*GraphicsAdapter::getDefaultAdapterProperty()),
              (std::vector<DisplayMode>{DisplayMode(1280, 720, SurfaceFormat::Color),
                                        DisplayMode(1920, 1080, SurfaceFormat::Color)}));
}

TEST_F(GraphicsAdapterTests, DisplayWithoutModesListsItsCurrentModeOrTheFallback)
{
    UseDisplays();
    platform.displays.displays = {Display(3, "Known"), Display(4, "Unknown")};
    platform.displays.current[3] = {1680, 1050, 60.0f};
    platform.displays.current[4] = {0, 1050, 60.0f};
    GraphicsAdapter::AdaptersChanged();

    const auto& adapters = GraphicsAdapter::getAdaptersProperty();
    EXPECT_EQ(ModesOf(*adapters[0]), std::vector<DisplayMode>{DisplayMode(1680, 1050, SurfaceFormat::Color)});
    EXPECT_FALSE(adapters[0]->getIsWideScreenProperty());
    EXPECT_EQ(ModesOf(*adapters[1]), std::vector<DisplayMode>{DisplayMode(800, 480, SurfaceFormat::Color)});
}

TEST_F(GraphicsAdapterTests, RenumberedDisplayIsFoundAgainByName)
{
    UseDisplays();
    platform.displays.displays = {Display(3, "Main")};
    platform.displays.current[3] = {1280, 720, 60.0f};
    GraphicsAdapter::AdaptersChanged();
    auto* adapter = GraphicsAdapter::getDefaultAdapterProperty();

    platform.displays.displays = {Display(0, "Main"), Display(11, "Main")};
    platform.displays.current = {{11, {2560, 1440, 60.0f}}};
    EXPECT_EQ(adapter->getCurrentDisplayModeProperty(), DisplayMode(2560, 1440, SurfaceFormat::Color));
    EXPECT_EQ(adapter->getMonitorHandleProperty(), 11u);

    platform.displays.displays.clear();
    platform.displays.current.clear();
    EXPECT_EQ(adapter->getCurrentDisplayModeProperty(), DisplayMode(800, 480, SurfaceFormat::Color));
    EXPECT_EQ(adapter->getMonitorHandleProperty(), 11u);
}

TEST_F(GraphicsAdapterTests, FailingVideoPinStillBuildsTheList)
{
    UseDisplays();
    platform.failAcquire = true;
    platform.displays.displays = {Display(3, "Main")};
    GraphicsAdapter::AdaptersChanged();
    EXPECT_EQ(GraphicsAdapter::getDefaultAdapterProperty()->getDescriptionProperty(), "Main");
    platform.failAcquire = false;
}

TEST_F(GraphicsAdapterTests, DeviceTypeFlagsNullDeviceWins)
{
    EXPECT_EQ(GraphicsAdapter::GetCurrentDeviceTypeEXT(), 0);
    EXPECT_FALSE(GraphicsAdapter::GetRequiredRendererEXT().has_value());
    GraphicsAdapter::setUseReferenceDeviceProperty(true);
    EXPECT_EQ(GraphicsAdapter::GetCurrentDeviceTypeEXT(), 1);
    EXPECT_EQ(GraphicsAdapter::GetRequiredRendererEXT(), VRA::GraphicsRendererType::SOFTWARE);
    GraphicsAdapter::setUseNullDeviceProperty(true);
    EXPECT_EQ(GraphicsAdapter::GetCurrentDeviceTypeEXT(), 2);
    EXPECT_EQ(GraphicsAdapter::GetRequiredRendererEXT(), VRA::GraphicsRendererType::HEADLESS);
}

TEST_F(GraphicsAdapterTests, QueriesRefuseProfilesOutsideReachAndHiDef)
{
    auto* adapter = GraphicsAdapter::getDefaultAdapterProperty();
    SurfaceFormat format{};
    Microsoft::Xna::Framework::Graphics::DepthFormat depth{};
    std::int32_t count = 0;
    const auto bad = static_cast<GraphicsProfile>(2);
    EXPECT_THROW(adapter->IsProfileSupported(bad), System::ArgumentOutOfRangeException);
    EXPECT_THROW(adapter->QueryBackBufferFormat(bad, SurfaceFormat::Color, depth, 0, format, depth, count),
                 System::ArgumentOutOfRangeException);
    EXPECT_THROW(adapter->QueryRenderTargetFormat(bad, SurfaceFormat::Color, depth, 0, format, depth, count),
                 System::ArgumentOutOfRangeException);
}

class AdapterQueryTests : public GraphicsAdapterTests {
protected:
    using Descriptor = VRA::Internal::Renderers::GraphicsRendererDescriptor;
    using DepthFormat = Microsoft::Xna::Framework::Graphics::DepthFormat;

    void Publish(Descriptor descriptor)
    {
        descriptor.rendererType = VRA::GraphicsRendererType::OPENGL33;
        descriptor.rendererName = "OPENGL33";
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Internal::Renderers::GraphicsRendererRegistry::PublishForTesting({descriptor});
    }

    void TearDown() override
    {
        VRA::Internal::Renderers::GraphicsRendererRegistry::ResetForTesting();
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        GraphicsAdapterTests::TearDown();
    }

    struct Selection {
        bool exact;
        SurfaceFormat format;
        DepthFormat depth;
        std::int32_t count;
    };

    static Selection BackBuffer(GraphicsProfile profile, SurfaceFormat format, DepthFormat depth, int count)
    {
        Selection s{};
        s.exact = GraphicsAdapter::getDefaultAdapterProperty()->QueryBackBufferFormat(profile, format, depth, count,
                                                                                      s.format, s.depth, s.count);
        return s;
    }

    static Selection RenderTarget(GraphicsProfile profile, SurfaceFormat format, DepthFormat depth, int count)
    {
        Selection s{};
        s.exact = GraphicsAdapter::getDefaultAdapterProperty()->QueryRenderTargetFormat(profile, format, depth, count,
                                                                                        s.format, s.depth, s.count);
        return s;
    }
};

TEST_F(AdapterQueryTests, WithoutCallbacksOnlyColorBackBuffersAndProfileRenderTargetsPass)
{
    Publish(Descriptor{});
    auto* adapter = GraphicsAdapter::getDefaultAdapterProperty();
    EXPECT_TRUE(adapter->IsProfileSupported(GraphicsProfile::Reach));
    EXPECT_TRUE(adapter->IsProfileSupported(GraphicsProfile::HiDef));

    auto color = BackBuffer(GraphicsProfile::HiDef, SurfaceFormat::Color, DepthFormat::Depth24, 0);
    EXPECT_TRUE(color.exact);
    auto other = BackBuffer(GraphicsProfile::HiDef, SurfaceFormat::Bgr565, DepthFormat::Depth24, 0);
    EXPECT_FALSE(other.exact);
    EXPECT_EQ(other.format, SurfaceFormat::Color);
    EXPECT_EQ(other.depth, DepthFormat::Depth24);

    struct Case {
        GraphicsProfile profile;
        SurfaceFormat format;
        SurfaceFormat selected;
    };
    const Case cases[] = {
        {GraphicsProfile::Reach, SurfaceFormat::Dxt1, SurfaceFormat::Color},
        {GraphicsProfile::HiDef, SurfaceFormat::Dxt5, SurfaceFormat::Color},
        {GraphicsProfile::Reach, SurfaceFormat::Rgba64, SurfaceFormat::Color},
        {GraphicsProfile::HiDef, SurfaceFormat::Rgba64, SurfaceFormat::Rgba64},
        {GraphicsProfile::HiDef, SurfaceFormat::Bgr565, SurfaceFormat::Color},
        {GraphicsProfile::HiDef, SurfaceFormat::HdrBlendable, SurfaceFormat::HdrBlendable},
    };
    for (const auto& c : cases) {
        const auto result = RenderTarget(c.profile, c.format, DepthFormat::Depth16, 0);
        EXPECT_EQ(result.format, c.selected) << static_cast<int>(c.format);
        EXPECT_EQ(result.exact, c.selected == c.format);
        EXPECT_EQ(result.depth, DepthFormat::Depth16);
    }
}

TEST_F(AdapterQueryTests, DescriptorCallbacksDecide)
{
    Descriptor descriptor;
    descriptor.isProfileSupported = [](GraphicsProfile profile) { return profile == GraphicsProfile::Reach; };
    descriptor.isBackBufferFormatSupported = [](GraphicsProfile, SurfaceFormat format) {
        return format == SurfaceFormat::Bgr565;
    };
    descriptor.isRenderTargetFormatSupported = [](GraphicsProfile, SurfaceFormat) { return false; };
    descriptor.clampDepthFormat = [](DepthFormat) { return DepthFormat::Depth24Stencil8; };
    descriptor.clampMultiSampleCount = [](SurfaceFormat, int count) { return count <= 1 ? 0 : 4; };
    Publish(descriptor);

    EXPECT_FALSE(GraphicsAdapter::getDefaultAdapterProperty()->IsProfileSupported(GraphicsProfile::HiDef));
    const auto back = BackBuffer(GraphicsProfile::HiDef, SurfaceFormat::Bgr565, DepthFormat::Depth24, 8);
    EXPECT_EQ(back.format, SurfaceFormat::Bgr565);
    EXPECT_EQ(back.depth, DepthFormat::Depth24Stencil8);
    EXPECT_EQ(back.count, 4);
    EXPECT_FALSE(back.exact);
    EXPECT_TRUE(BackBuffer(GraphicsProfile::HiDef, SurfaceFormat::Bgr565, DepthFormat::Depth24Stencil8, 4).exact);

    const auto target = RenderTarget(GraphicsProfile::HiDef, SurfaceFormat::Color, DepthFormat::Depth16, 4);
    EXPECT_EQ(target.format, SurfaceFormat::Color);
    EXPECT_TRUE(target.exact);
    EXPECT_FALSE(RenderTarget(GraphicsProfile::HiDef, SurfaceFormat::Single, DepthFormat::None, 0).exact);
}

}  // namespace
