#include "game/render/UltraFinishPreparation.h"
#include "game/render/UltraFinishTargetList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using namespace OmbrixDravlin::Game;

const UltraTargetDescription& FindUltraTarget(const std::vector<UltraTargetDescription>& list, UltraTargetRole role, int index = 0)
{
    for (const UltraTargetDescription& target : list) {
        if (target.role == role && target.index == index) {
            return target;
        }
    }
    throw std::logic_error("no such target");
}

std::pair<int, int> SizeOf(const UltraTargetDescription& target) { return {target.width, target.height}; }

TEST(UltraFinishTargetList, DeclarationOrderAndFormats)
{
    const auto list = UltraFinishTargetList(1280, 720);
    const std::vector<std::pair<UltraTargetRole, int>> expectedOrder = {{UltraTargetRole::Scene, 0},
        {UltraTargetRole::Luminance, 0}, {UltraTargetRole::Luminance, 1}, {UltraTargetRole::Luminance, 2},
        {UltraTargetRole::Luminance, 3}, {UltraTargetRole::Exposure, 0}, {UltraTargetRole::Exposure, 1},
        {UltraTargetRole::Glow, 1}, {UltraTargetRole::Glow, 2}, {UltraTargetRole::Glow, 3},
        {UltraTargetRole::Glow, 4}, {UltraTargetRole::Glow, 5}, {UltraTargetRole::Glow, 6},
        {UltraTargetRole::Graded, 0}, {UltraTargetRole::Geometry, 0}, {UltraTargetRole::Occlusion, 0},
        {UltraTargetRole::OcclusionBlurred, 0}, {UltraTargetRole::OcclusionTemp, 0},
        {UltraTargetRole::Reflection, 0}, {UltraTargetRole::Fog, 0}, {UltraTargetRole::History, 0},
        {UltraTargetRole::History, 1}};
    ASSERT_EQ(list.size(), expectedOrder.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].role, expectedOrder[i].first) << i;
        EXPECT_EQ(list[i].index, expectedOrder[i].second) << i;
    }

    const struct {
        UltraTargetRole role;
        SurfaceFormat format;
        DepthFormat depth;
    } formats[] = {{UltraTargetRole::Scene, SurfaceFormat::HdrBlendable, DepthFormat::Depth24Stencil8},
        {UltraTargetRole::Geometry, SurfaceFormat::Vector4, DepthFormat::Depth24Stencil8},
        {UltraTargetRole::Graded, SurfaceFormat::Color, DepthFormat::None},
        {UltraTargetRole::OcclusionTemp, SurfaceFormat::Color, DepthFormat::None},
        {UltraTargetRole::Reflection, SurfaceFormat::HdrBlendable, DepthFormat::None},
        {UltraTargetRole::Fog, SurfaceFormat::HdrBlendable, DepthFormat::None},
        {UltraTargetRole::History, SurfaceFormat::Color, DepthFormat::None}};
    for (const auto& expected : formats) {
        const UltraTargetDescription& target = FindUltraTarget(list, expected.role);
        EXPECT_EQ(target.format, expected.format) << static_cast<int>(expected.role);
        EXPECT_EQ(target.depth, expected.depth) << static_cast<int>(expected.role);
    }
    for (int level = 0; level < kUltraLuminanceLevels; ++level) {
        EXPECT_EQ(FindUltraTarget(list, UltraTargetRole::Luminance, level).format, SurfaceFormat::HdrBlendable);
    }
}

TEST(UltraFinishTargetList, SizesPerViewport)
{
    const struct {
        int width;
        int height;
        std::pair<int, int> full;
        std::pair<int, int> glow1;
        std::pair<int, int> glow2;
        std::pair<int, int> glow6;
        std::pair<int, int> fog;
    } cases[] = {
        {1280, 720, {1280, 720}, {640, 360}, {320, 180}, {20, 11}, {640, 360}},
        {1281, 721, {1281, 721}, {640, 360}, {320, 180}, {20, 11}, {640, 360}},
        {3, 3, {3, 3}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {4, 5, {4, 5}, {2, 2}, {1, 1}, {1, 1}, {2, 2}},
        {1, 1, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {0, -7, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const auto list = UltraFinishTargetList(c.width, c.height);
        for (UltraTargetRole role : {UltraTargetRole::Scene, UltraTargetRole::Graded, UltraTargetRole::Geometry,
                 UltraTargetRole::Occlusion, UltraTargetRole::OcclusionBlurred, UltraTargetRole::OcclusionTemp,
                 UltraTargetRole::Reflection}) {
            EXPECT_EQ(SizeOf(FindUltraTarget(list, role)), c.full) << static_cast<int>(role);
        }
        EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::History, 1)), c.full);
        EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::Glow, 1)), c.glow1);
        EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::Glow, 2)), c.glow2);
        EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::Glow, 6)), c.glow6);
        EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::Fog)), c.fog);
        // The luminance chain and exposure do not depend on the screen.
        const std::pair<int, int> reduction[] = {{64, 64}, {16, 16}, {4, 4}, {1, 1}};
        for (int level = 0; level < kUltraLuminanceLevels; ++level) {
            EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::Luminance, level)), reduction[level]);
        }
        EXPECT_EQ(SizeOf(FindUltraTarget(list, UltraTargetRole::Exposure, 1)), (std::pair{1, 1}));
    }
    EXPECT_THROW(UltraGlowSide(100, 0), std::out_of_range);
    EXPECT_THROW(UltraGlowSide(100, 7), std::out_of_range);
}

// Stands in for a device: records what it was asked to make and refuses one
// surface format, the way a renderer without float targets does.
struct UltraFakeDevice {
    std::vector<UltraTargetDescription> made;
    bool refuseHdr = false;
    int refuseFromCall = -1;

    UltraFinishPreparation::MakeTarget Maker()
    {
        return [this](const UltraTargetDescription& target) {
            if (refuseHdr && target.format == SurfaceFormat::HdrBlendable) {
                throw std::runtime_error("HdrBlendable is not renderable");
            }
            if (refuseFromCall >= 0 && static_cast<int>(made.size()) >= refuseFromCall) {
                throw std::runtime_error("out of video memory");
            }
            made.push_back(target);
        };
    }
};

TEST(UltraFinishPreparation, MakesTargetsOncePerSize)
{
    UltraFinishPreparation preparation;
    UltraFakeDevice device;
    std::ostringstream log;
    EXPECT_EQ(preparation.Prepare(true, 1280, 720, device.Maker(), log), UltraPrepareOutcome::Made);
    EXPECT_EQ(device.made, UltraFinishTargetList(1280, 720));
    EXPECT_EQ(preparation.Width(), 1280);
    EXPECT_EQ(preparation.Height(), 720);

    device.made.clear();
    EXPECT_EQ(preparation.Prepare(true, 1280, 720, device.Maker(), log), UltraPrepareOutcome::Kept);
    EXPECT_TRUE(device.made.empty());

    EXPECT_EQ(preparation.Prepare(true, 1281, 721, device.Maker(), log), UltraPrepareOutcome::Made);
    EXPECT_EQ(device.made, UltraFinishTargetList(1281, 721));
    EXPECT_EQ(SizeOf(FindUltraTarget(device.made, UltraTargetRole::Glow, 1)), (std::pair{640, 360}));
    EXPECT_TRUE(log.str().empty());
    EXPECT_FALSE(preparation.Disabled());
}

TEST(UltraFinishPreparation, TargetThatCannotBeMadeFallsBackToHighForGood)
{
    const struct {
        bool refuseHdr;
        int refuseFromCall;
        const char* reason;
    } cases[] = {
        {true, -1, "HdrBlendable is not renderable"},
        {false, 19, "out of video memory"}, // the fog target, after most were made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        UltraFinishPreparation preparation;
        UltraFakeDevice device;
        device.refuseHdr = c.refuseHdr;
        device.refuseFromCall = c.refuseFromCall;
        std::ostringstream log;
        EXPECT_EQ(preparation.Prepare(true, 1280, 720, device.Maker(), log), UltraPrepareOutcome::Failed);
        EXPECT_TRUE(preparation.Disabled());
        EXPECT_EQ(log.str(), std::string("OmbrixDravlinVRA: 3D effects: no HDR render targets (") + c.reason
                + "), Ultra drawn as High.\n");

        // Never tried again, never logged again, whatever the size.
        device = UltraFakeDevice{};
        log.str("");
        EXPECT_EQ(preparation.Prepare(true, 640, 480, device.Maker(), log), UltraPrepareOutcome::Failed);
        EXPECT_TRUE(device.made.empty());
        EXPECT_TRUE(log.str().empty());
    }
}

TEST(UltraFinishPreparation, ProgramFailureDisablesWithoutMakingOrLogging)
{
    UltraFinishPreparation preparation;
    UltraFakeDevice device;
    std::ostringstream log;
    EXPECT_EQ(preparation.Prepare(false, 1280, 720, device.Maker(), log), UltraPrepareOutcome::Failed);
    EXPECT_TRUE(preparation.Disabled());
    EXPECT_TRUE(device.made.empty());
    EXPECT_TRUE(log.str().empty());
    EXPECT_EQ(preparation.Prepare(true, 1280, 720, device.Maker(), log), UltraPrepareOutcome::Failed);
    EXPECT_TRUE(device.made.empty());
}

} // namespace
