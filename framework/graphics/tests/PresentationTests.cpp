#include "framework/graphics/tests/DeviceTestSupport.h"

#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <optional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;

class PresentationTests : public VraTest::DeviceFixture {
protected:
    std::unique_ptr<GraphicsDevice> Device(GraphicsProfile profile = GraphicsProfile::HiDef,
                                           DepthFormat depth = DepthFormat::Depth24Stencil8)
    {
        auto parameters = Windowed();
        parameters.setDepthStencilFormatProperty(depth);
        auto device = MakeDevice(parameters, profile);
        renderer().clearCalls();
        return device;
    }

    template <typename Exception, typename F>
    static std::string MessageOf(F&& action)
    {
        try {
            action();
        } catch (const Exception& error) {
            return error.what();
        }
        return "(nothing thrown)";
    }
};

TEST_F(PresentationTests, ClearOptionsPickExactlyOneRendererCall)
{
    auto device = Device();
    struct Case {
        ClearOptions options;
        float depth;
        const char* call;
    };
    const Case cases[] = {
        {ClearOptions::Target | ClearOptions::DepthBuffer | ClearOptions::Stencil, 1.0f,
         "ClearColorDepthAndStencil 1 0 0 1 1 3"},
        {ClearOptions::Target | ClearOptions::DepthBuffer, 2.0f, "ClearColorAndDepth 1 0 0 1 1"},
        {ClearOptions::DepthBuffer | ClearOptions::Stencil, -1.0f, "ClearDepthAndStencil 0 3"},
        {ClearOptions::DepthBuffer, 0.25f, "ClearDepth 0.25"},
        {ClearOptions::Target | ClearOptions::Stencil, 1.0f, "ClearColorAndStencil 1 0 0 1 3"},
        {ClearOptions::Target, 1.0f, "Clear 1 0 0 1"},
        {ClearOptions::Stencil, 2.0f, "ClearStencil 3"},
    };
    for (const auto& c : cases) {
        renderer().clearCalls();
        device->Clear(c.options, Color(255, 0, 0, 255), c.depth, 3);
        EXPECT_EQ(renderer().calls, std::vector<std::string>{c.call});
    }
    renderer().clearCalls();
    device->Clear(static_cast<ClearOptions>(0), Color(255, 0, 0, 255), 1.0f, 0);
    EXPECT_TRUE(renderer().calls.empty());

    device->Clear(Color(0, 0, 255, 255));
    EXPECT_EQ(renderer().calls, std::vector<std::string>{"ClearColorDepthAndStencil 0 0 1 1 1 0"});
}

TEST_F(PresentationTests, ClearingAMissingDepthBufferIsRefused)
{
    auto device = Device(GraphicsProfile::HiDef, DepthFormat::None);
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { device->Clear(Color(0, 0, 0, 255), 0.5f); }),
              "Cannot clear depth or stencil because the device does not have an active depth or stencil buffer.");
    device->Clear(Color(0, 0, 0, 255));
    EXPECT_EQ(renderer().calls, std::vector<std::string>{"Clear 0 0 0 1"});
}

TEST_F(PresentationTests, ViewportAndScissorAreValidatedAgainstTheBackBuffer)
{
    auto device = Device();
    const std::string viewportMessage =
        "The viewport is invalid. The viewport cannot be larger than or outside of the current render target bounds. "
        "The MinDepth and MaxDepth must be between 0 and 1. (Parameter 'value')";
    Viewport noWidth(0, 0, 0, 100);
    Viewport tooWide(1, 0, 800, 100);
    Viewport depthsCrossed(0, 0, 100, 100);
    depthsCrossed.setMinDepthProperty(0.6f);
    depthsCrossed.setMaxDepthProperty(0.4f);
    for (const auto& viewport : {noWidth, tooWide, depthsCrossed}) {
        EXPECT_EQ(MessageOf<System::ArgumentException>([&] { device->setViewportProperty(viewport); }), viewportMessage);
    }
    EXPECT_EQ(device->getViewportProperty().getWidthProperty(), 800);

    device->setScissorRectangleProperty(Rectangle(10, 10, 0, 0));
    EXPECT_EQ(MessageOf<System::ArgumentException>(
                  [&] { device->setScissorRectangleProperty(Rectangle(700, 0, 101, 10)); }),
              "The scissor rectangle is invalid. The scissor rectangle cannot be larger than or outside of the "
              "current render target bounds. (Parameter 'value')");
    EXPECT_EQ(device->getScissorRectangleProperty(), Rectangle(10, 10, 0, 0));
}

TEST_F(PresentationTests, ScaledPresentationMapsViewportScissorAndKeepsLogicalValues)
{
    auto device = Device();
    renderer().presentX = 80;
    renderer().presentWidth = 640;
    renderer().presentHeight = 384;
    int x = 0;
    int y = 0;
    int width = 800;
    int height = 480;
    device->MapLogicalRectToPresentation(x, y, width, height);
    EXPECT_EQ(Rectangle(x, y, width, height), Rectangle(80, 0, 640, 384));

    device->setViewportProperty(Viewport(0, 0, 400, 240));
    EXPECT_EQ(CallsStartingWith("SetViewport"), std::vector<std::string>{"SetViewport 80 0 320 192 0 1"});
    EXPECT_EQ(device->getViewportProperty().getWidthProperty(), 400);
}

TEST_F(PresentationTests, UnchangedWindowLeavesTheGamesViewportAlone)
{
    auto device = Device();
    device->setViewportProperty(Viewport(10, 10, 100, 100));
    device->Present();
    EXPECT_EQ(device->getViewportProperty().getXProperty(), 10);
    EXPECT_EQ(CallsStartingWith("Present"), std::vector<std::string>{"Present"});

    renderer().viewportWidth = 1280;
    renderer().viewportHeight = 720;
    device->Present();
    EXPECT_EQ(device->getViewportProperty().getWidthProperty(), 1280);
    EXPECT_EQ(device->getScissorRectangleProperty(), Rectangle(0, 0, 1280, 720));
}

TEST_F(PresentationTests, PresentRegionClipsTheSourceAndNamesWhatCannotBeDone)
{
    auto device = Device();
    device->Present(Rectangle(-10, -10, 20, 20), std::nullopt, 0);
    ASSERT_EQ(renderer().regions.size(), 1u);
    EXPECT_EQ(renderer().regions[0].source, Rectangle(0, 0, 10, 10));
    EXPECT_EQ(renderer().regions[0].windowId, device->GetPlatformWindowInternal()->GetId());

    EXPECT_EQ(MessageOf<System::ArgumentException>([&] { device->Present(Rectangle(900, 0, 10, 10), std::nullopt, 0); }),
              "The source rectangle lies entirely outside the 800x480 backbuffer, so clipping it leaves nothing to "
              "present. (Parameter 'sourceRectangle')");

    device->Present(std::nullopt, Rectangle(700, 400, 500, 500), 0);
    EXPECT_EQ(renderer().regions.back().destination, Rectangle(700, 400, 500, 500));

    renderer().presentRegionResult = false;
    EXPECT_EQ(MessageOf<System::NotSupportedException>(
                  [&] { device->Present(std::nullopt, Rectangle(0, 0, 10, 10), 0); }),
              "The OPENGL33 renderer cannot present with a destination rectangle. Present() with no arguments presents "
              "the whole backbuffer to the device's own window, which every renderer supports.");
}

TEST_F(PresentationTests, BackBufferReadbackChecksAndCopies)
{
    auto reach = Device(GraphicsProfile::Reach);
    EXPECT_EQ(MessageOf<System::NotSupportedException>([&] { reach->GetBackBufferData(nullptr, 0); }),
              "XNA Framework Reach profile does not support GetBackBufferData.");

    auto device = Device();
    std::vector<Color> all(800 * 480);
    device->GetBackBufferData(all.data(), static_cast<int>(all.size()));
    EXPECT_EQ(all[801], Color(1, 1, 7, 255));
    EXPECT_EQ(MessageOf<System::ArgumentException>(
                  [&] { device->GetBackBufferData(all.data(), static_cast<int>(all.size()) - 1); }),
              "The size of the data passed in is too large or too small for this resource.");
    const Rectangle empty(0, 0, 0, 10);
    EXPECT_EQ(MessageOf<System::ArgumentException>([&] { device->GetBackBufferData(&empty, all.data(), 0, 10); }),
              "The rectangle is too large or too small for this resource. (Parameter 'rect')");

    std::vector<Color> part(2 * 2 + 3);
    const Rectangle corner(5, 6, 2, 2);
    device->GetBackBufferData(&corner, part.data(), 3, 4);
    EXPECT_EQ(part[3], Color(5, 6, 7, 255));
    EXPECT_EQ(part[6], Color(6, 7, 7, 255));
    EXPECT_EQ(part[0], Color());
}

TEST_F(PresentationTests, ScaledReadbackSamplesWithOneRead)
{
    auto device = Device();
    renderer().presentX = 80;
    renderer().presentWidth = 640;
    renderer().presentHeight = 384;
    renderer().reads.clear();
    std::vector<Color> pixels(4);
    const Rectangle region(0, 0, 2, 2);
    device->GetBackBufferData(&region, pixels.data(), 0, 4);
    EXPECT_EQ(renderer().reads, std::vector<std::string>{"80 0 2 2"});
    EXPECT_EQ(pixels[0], Color(80, 0, 7, 255));
}

}  // namespace
