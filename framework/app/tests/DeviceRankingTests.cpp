#include "framework/app/DeviceRanking.h"
#include "framework/app/GraphicsDeviceInformation.h"
#include "framework/app/PreparingDeviceSettingsEventArgs.h"
#include "framework/app/ProjectGraphicsProfile.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/OverflowException.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::GraphicsDeviceInformation;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using VRA::Internal::compareDevices;
using VRA::Internal::DeviceRankingPreferences;
using VRA::Internal::rankDevices;

GraphicsDeviceInformation Device(int width, int height, SurfaceFormat format = SurfaceFormat::Color,
                                 GraphicsProfile profile = GraphicsProfile::Reach, int multiSample = 0)
{
    GraphicsDeviceInformation info;
    info.setGraphicsProfileProperty(profile);
    auto& parameters = info.getPresentationParametersProperty();
    parameters.setBackBufferWidthProperty(width);
    parameters.setBackBufferHeightProperty(height);
    parameters.setBackBufferFormatProperty(format);
    parameters.setMultiSampleCountProperty(multiSample);
    parameters.setIsFullScreenProperty(false);
    return info;
}

TEST(DeviceRanking, CriteriaDecideInOrder)
{
    const DeviceRankingPreferences preferences;
    struct Case {
        const char* name;
        GraphicsDeviceInformation better;
        GraphicsDeviceInformation worse;
    };
    const Case cases[] = {
        {"higher profile", Device(800, 480, SurfaceFormat::Bgr565, GraphicsProfile::HiDef), Device(800, 480)},
        {"preferred format", Device(800, 480, SurfaceFormat::Color), Device(800, 480, SurfaceFormat::Rgba1010102)},
        {"format of the preferred class", Device(800, 480, SurfaceFormat::Rgba1010102),
         Device(800, 480, SurfaceFormat::Bgr565)},
        {"more samples", Device(640, 480, SurfaceFormat::Color, GraphicsProfile::Reach, 4), Device(800, 480)},
        {"nearer aspect by more than 0.2", Device(1280, 720), Device(1024, 768)},
        {"aspects close, nearer area", Device(1280, 768), Device(1280, 800)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareDevices(preferences, c.better, c.worse), -1) << c.name;
        EXPECT_EQ(compareDevices(preferences, c.worse, c.better), 1) << c.name;
    }
    EXPECT_EQ(compareDevices(preferences, Device(800, 480), Device(800, 480)), 0);
}

TEST(DeviceRanking, FullScreenMatchingThePreferenceComesFirst)
{
    DeviceRankingPreferences preferences;
    auto windowed = Device(800, 480);
    auto full = Device(800, 480);
    full.getPresentationParametersProperty().setIsFullScreenProperty(true);
    EXPECT_EQ(compareDevices(preferences, windowed, full), -1);
    preferences.isFullScreen = true;
    EXPECT_EQ(compareDevices(preferences, windowed, full), 1);
}

// Sizes whose areas wrap past 32 bits are measured the wrapping way, without
// undefined behaviour; only a distance without a positive value is refused.
TEST(DeviceRanking, AreaDistancesWrapInThirtyTwoBitsWithoutOverflow)
{
    DeviceRankingPreferences preferences;
    preferences.backBufferWidth = 65536;
    preferences.backBufferHeight = 32768;  // The target area wraps to INT32_MIN.
    // Same aspect ratio; 131072 x 65536 wraps to 0, whose distance from the
    // target has no positive value.
    const auto huge = Device(131072, 65536);
    const auto small = Device(1000, 500);
    EXPECT_THROW(compareDevices(preferences, huge, small), System::OverflowException);

    std::vector<GraphicsDeviceInformation> candidates{huge, small};
    try {
        rankDevices(preferences, candidates);
        ADD_FAILURE();
    } catch (const System::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("Failed to compare two elements in the array."), std::string::npos);
    }

    // Measured from the wrapped target, the larger area is the nearer one.
    EXPECT_EQ(compareDevices(preferences, Device(2000, 1000), small), -1);
}

TEST(DeviceRanking, RankSortsBestFirst)
{
    const DeviceRankingPreferences preferences;
    std::vector<GraphicsDeviceInformation> candidates{
        Device(1024, 768),
        Device(800, 480, SurfaceFormat::Bgr565),
        Device(800, 480),
        Device(800, 480, SurfaceFormat::Color, GraphicsProfile::HiDef),
        Device(1280, 720),
    };
    rankDevices(preferences, candidates);
    std::vector<std::string> order;
    for (const auto& c : candidates) {
        const auto& p = c.getPresentationParametersProperty();
        order.push_back(std::to_string(p.getBackBufferWidthProperty()) + "x" +
                        std::to_string(p.getBackBufferHeightProperty()) + " f" +
                        std::to_string(static_cast<int>(p.getBackBufferFormatProperty())) + " p" +
                        std::to_string(static_cast<int>(c.getGraphicsProfileProperty())));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"800x480 f0 p1", "800x480 f0 p0", "1280x720 f0 p0", "1024x768 f0 p0",
                                               "800x480 f1 p0"}));
}

TEST(GraphicsDeviceInformation, EqualsItsCloneUntilAPresentationSettingChanges)
{
    auto info = Device(800, 480);
    auto clone = info.Clone();
    EXPECT_TRUE(info.Equals(&clone));
    EXPECT_EQ(info.GetHashCode(), clone.GetHashCode());
    clone.getPresentationParametersProperty().setMultiSampleCountProperty(4);
    EXPECT_FALSE(info.Equals(&clone));
    EXPECT_FALSE(info.Equals(nullptr));
    EXPECT_EQ(info.GetTypeName(), "Microsoft.Xna.Framework.GraphicsDeviceInformation");
}

TEST(PreparingDeviceSettingsEventArgs, HandlersEditTheDescriptionItself)
{
    GraphicsDeviceInformation info;
    const Microsoft::Xna::Framework::PreparingDeviceSettingsEventArgs args(info);
    args.getGraphicsDeviceInformationEXT().getPresentationParametersProperty().setBackBufferWidthProperty(1234);
    EXPECT_EQ(info.getPresentationParametersProperty().getBackBufferWidthProperty(), 1234);
}

TEST(ProjectGraphicsProfile, IsReachUntilSet)
{
    EXPECT_EQ(VRA::GetProjectGraphicsProfileEXT(), GraphicsProfile::Reach);
    {
        VRA::ProjectGraphicsProfileEXT setting(GraphicsProfile::HiDef);
        EXPECT_EQ(VRA::GetProjectGraphicsProfileEXT(), GraphicsProfile::HiDef);
    }
    VRA::SetProjectGraphicsProfileEXT(GraphicsProfile::Reach);
}

}  // namespace
