#include "framework/graphics/DisplayModeCollection.h"
#include "framework/graphics/PresentationParameters.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <gtest/gtest.h>

using Microsoft::Xna::Framework::DisplayOrientation;
using Microsoft::Xna::Framework::Rectangle;
using namespace Microsoft::Xna::Framework::Graphics;

namespace {

TEST(PresentationParameters, DefaultsAreFullScreenWithEverythingElseZero)
{
    const PresentationParameters parameters;
    EXPECT_TRUE(parameters.getIsFullScreenProperty());
    EXPECT_EQ(parameters.getBackBufferFormatProperty(), SurfaceFormat::Color);
    EXPECT_EQ(parameters.getBackBufferWidthProperty(), 0);
    EXPECT_EQ(parameters.getDepthStencilFormatProperty(), DepthFormat::None);
    EXPECT_EQ(parameters.getMultiSampleCountProperty(), 0);
    EXPECT_EQ(parameters.getPresentationIntervalProperty(), PresentInterval::Default);
    EXPECT_EQ(parameters.getRenderTargetUsageProperty(), RenderTargetUsage::DiscardContents);
    EXPECT_FALSE(parameters.getHeadlessEXTProperty());
    EXPECT_EQ(parameters.GetTypeName(), "Microsoft.Xna.Framework.Graphics.PresentationParameters");
    EXPECT_EQ(parameters.ToString(), "Microsoft.Xna.Framework.Graphics.PresentationParameters");
}

TEST(PresentationParameters, WindowedParametersReportTheirBounds)
{
    const PresentationParameters windowed = PresentationParameters::CreateWindowedEXT(800, 480);
    EXPECT_FALSE(windowed.getIsFullScreenProperty());
    EXPECT_EQ(windowed.getBackBufferWidthProperty(), 800);
    EXPECT_EQ(windowed.getBackBufferHeightProperty(), 480);
    EXPECT_EQ(windowed.getBoundsProperty(), Rectangle(0, 0, 800, 480));
}

TEST(PresentationParameters, CloneCopiesEveryField)
{
    PresentationParameters original = PresentationParameters::CreateWindowedEXT(640, 360);
    original.setHeadlessEXTProperty(true);
    original.setDeviceWindowHandleProperty(0x1234567890ull);
    original.setBackBufferFormatProperty(SurfaceFormat::Bgr565);
    original.setDepthStencilFormatProperty(DepthFormat::Depth24Stencil8);
    original.setMultiSampleCountProperty(4);
    original.setPresentationIntervalProperty(PresentInterval::Immediate);
    original.setDisplayOrientationProperty(DisplayOrientation::Portrait);
    original.setRenderTargetUsageProperty(RenderTargetUsage::PreserveContents);

    const PresentationParameters copy = original.Clone();
    original.setHeadlessEXTProperty(false);
    EXPECT_TRUE(copy.getHeadlessEXTProperty());
    EXPECT_EQ(copy.getDeviceWindowHandleProperty(), 0x1234567890ull);
    EXPECT_EQ(copy.getBackBufferFormatProperty(), SurfaceFormat::Bgr565);
    EXPECT_EQ(copy.getDepthStencilFormatProperty(), DepthFormat::Depth24Stencil8);
    EXPECT_EQ(copy.getMultiSampleCountProperty(), 4);
    EXPECT_EQ(copy.getPresentationIntervalProperty(), PresentInterval::Immediate);
    EXPECT_EQ(copy.getDisplayOrientationProperty(), DisplayOrientation::Portrait);
    EXPECT_EQ(copy.getRenderTargetUsageProperty(), RenderTargetUsage::PreserveContents);
    EXPECT_FALSE(copy.getIsFullScreenProperty());
    EXPECT_EQ(copy.getBoundsProperty(), Rectangle(0, 0, 640, 360));
}

class DisplayModeCollectionTest : public ::testing::Test {
protected:
    const DisplayModeCollection modes{{DisplayMode(1920, 1080, SurfaceFormat::Color),
        DisplayMode(1280, 720, SurfaceFormat::Bgr565), DisplayMode(800, 600, SurfaceFormat::Color)}};
};

TEST_F(DisplayModeCollectionTest, IndexesInAdapterOrderAndRefusesOutside)
{
    EXPECT_EQ(modes.getCountProperty(), 3);
    EXPECT_EQ(modes[2], DisplayMode(800, 600, SurfaceFormat::Color));
    for (const int index : {3, -1}) {
        try {
            (void)modes[index];
            ADD_FAILURE() << index;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "index");
        }
    }
}

TEST_F(DisplayModeCollectionTest, SelectsByFormat)
{
    EXPECT_EQ(modes[SurfaceFormat::Color],
        (std::vector<DisplayMode>{DisplayMode(1920, 1080, SurfaceFormat::Color), DisplayMode(800, 600, SurfaceFormat::Color)}));
    EXPECT_TRUE(modes[SurfaceFormat::HdrBlendable].empty());
    std::vector<int> widths;
    for (const DisplayMode& mode : modes) {
        widths.push_back(mode.getWidthProperty());
    }
    EXPECT_EQ(widths, (std::vector<int>{1920, 1280, 800}));
    EXPECT_EQ(modes.GetTypeName(), "Microsoft.Xna.Framework.Graphics.DisplayModeCollection");
}

}  // namespace
