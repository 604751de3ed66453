#include "game/worlds/WorldRuntime.h"

#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

using OmbrixDravlin::Game::WorldRuntime;
using OmbrixDravlin::Worlds::Block;

namespace {

std::uint16_t ruleTestType(const WorldRuntime& runtime, int x, int y, int z)
{
    return runtime.world->getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
        static_cast<std::uint16_t>(z)).type();
}

void putType(WorldRuntime& runtime, int x, int y, int z, std::uint16_t type)
{
    runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
        static_cast<std::uint16_t>(z), Block::ofType(type));
}

// Feet height at which a hero is level with a side fan in row `row`.
constexpr float levelWithFanRow(int row)
{
    return static_cast<float>(row) + 0.1171875f;
}

}  // namespace

TEST(WorldRuntimeUpdateTest, PhaseStepsEveryTwentiethOfASecond)
{
    WorldRuntime runtime;
    runtime.Update(0.049f, false);
    EXPECT_EQ(runtime.phase, 0);
    runtime.phaseTime = 0.0f;
    runtime.Update(0.12f, false);
    EXPECT_EQ(runtime.phase, 2);
    EXPECT_NEAR(runtime.phaseTime, 0.02f, 1e-6f);

    WorldRuntime exact;
    for (int i = 0; i < 3; ++i) {
        exact.Update(0.05f, false);
    }
    EXPECT_EQ(exact.phase, 3);
    EXPECT_EQ(exact.phaseTime, 0.0f);
}

TEST(WorldRuntimeUpdateTest, MoversAgeUnlessFrozen)
{
    WorldRuntime runtime;
    runtime.moveObjects.resize(2);
    runtime.Update(0.25f, false);
    EXPECT_FLOAT_EQ(runtime.moveObjects[0].age, 5.0f);
    EXPECT_FLOAT_EQ(runtime.moveObjects[1].age, 5.0f);
    runtime.Update(0.25f, true);
    EXPECT_FLOAT_EQ(runtime.moveObjects[0].age, 5.0f);
    EXPECT_EQ(runtime.phase, 10);
}

TEST(WorldRuntimeUpdateTest, BadTimeStepsAreIgnored)
{
    for (const float dt : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
             -std::numeric_limits<float>::infinity(), -1.0f}) {
        SCOPED_TRACE(dt);
        WorldRuntime runtime;
        runtime.moveObjects.resize(1);
        runtime.phaseTime = 0.01f;
        runtime.Update(dt, false);
        EXPECT_EQ(runtime.phase, 0);
        EXPECT_EQ(runtime.phaseTime, 0.01f);
        EXPECT_EQ(runtime.moveObjects[0].age, 0.0f);
        runtime.Update(0.05f, false);
        EXPECT_EQ(runtime.phase, 1);
    }
}

TEST(WorldRuntimeUpdateTest, HugeTimeStepsAreCappedAndTheClockKeepsRunning)
{
    for (const float dt : {1.0e9f, 1.0e30f, FLT_MAX}) {
        SCOPED_TRACE(dt);
        WorldRuntime runtime;
        runtime.moveObjects.resize(1);
        runtime.Update(dt, false);
        EXPECT_EQ(runtime.phase, WorldRuntime::kMaxPhaseStepsPerUpdate);
        EXPECT_GE(runtime.phaseTime, 0.0f);
        EXPECT_LT(runtime.phaseTime, WorldRuntime::kPhaseStepSeconds);
        EXPECT_TRUE(std::isfinite(runtime.moveObjects[0].age));
        const int before = runtime.phase;
        runtime.Update(0.1f, false);
        EXPECT_GE(runtime.phase, before + 1);
    }
}

TEST(WorldRuntimePhaseTest, BlitzCrusherAndPassableTimings)
{
    const struct {
        int phase;
        bool blitz;
    } blitz[] = {{0, true}, {1, false}, {48, true}, {49, false}, {50, false}, {100, true}, {-2, false}, {-52, true}};
    for (const auto& row : blitz) {
        EXPECT_EQ(WorldRuntime::IsBlitzActiveAtPhase(row.phase), row.blitz) << row.phase;
    }
    for (int phase = 0; phase <= 8; ++phase) {
        EXPECT_TRUE(WorldRuntime::IsCrusherActiveAtPhase(phase)) << phase;
    }
    for (int phase = 9; phase <= 29; ++phase) {
        EXPECT_FALSE(WorldRuntime::IsCrusherActiveAtPhase(phase)) << phase;
    }
    EXPECT_TRUE(WorldRuntime::IsCrusherActiveAtPhase(30));
    EXPECT_FALSE(WorldRuntime::IsTempPassableAtPhase(71));
    EXPECT_TRUE(WorldRuntime::IsTempPassableAtPhase(72));
    EXPECT_TRUE(WorldRuntime::IsTempPassableAtPhase(79));
    EXPECT_FALSE(WorldRuntime::IsTempPassableAtPhase(80));
}

TEST(WorldRuntimeMissionTest, MissionTargets)
{
    const struct {
        int mission, number;
        bool inPack;
        int target;
    } select[] = {{1, 3, false, 30}, {1, 13, false, 999}, {1, 13, true, 130}, {20, 4, false, 24},
        {20, 199, false, 1}, {27, 5, false, 25}};
    for (const auto& row : select) {
        EXPECT_EQ(WorldRuntime::ComputeWorldSelectTarget(row.mission, row.number, row.inPack), row.target)
            << row.mission << " " << row.number;
    }
    const struct {
        int mission, back, win;
    } exits[] = {{24, 20, 20}, {20, 1, 1}, {1, 0, 199}, {199, 190, 1}, {30, 1, 1}};
    for (const auto& row : exits) {
        EXPECT_EQ(WorldRuntime::ComputeMissionBack(row.mission), row.back) << row.mission;
        EXPECT_EQ(WorldRuntime::ComputeWinExitTarget(row.mission), row.win) << row.mission;
    }
}

TEST(WorldRuntimeSwitchTest, SwitchBelowTheHeroWinsAndStopsTheSawsOfItsRow)
{
    WorldRuntime runtime;
    putType(runtime, 10, 4, 10, 384);
    putType(runtime, 10, 5, 11, 385);  // a wall switch beside the hero
    for (const int x : {0, 12, 30, 31}) {
        putType(runtime, x, 4, 10, 378);
    }
    putType(runtime, 13, 4, 10, 379);
    putType(runtime, 12, 4, 11, 378);  // another z

    EXPECT_EQ(runtime.TryActivateSwitch(-40.0f, 5.0f, -40.0f, false), std::nullopt);
    EXPECT_EQ(ruleTestType(runtime, 10, 4, 10), 384);

    EXPECT_EQ(runtime.TryActivateSwitch(-40.0f, 5.0f, -39.7f, true), std::optional<bool>(false));
    EXPECT_EQ(ruleTestType(runtime, 10, 4, 10), 385);
    EXPECT_EQ(ruleTestType(runtime, 10, 5, 11), 385);
    for (const int x : {0, 12, 30}) {
        EXPECT_EQ(ruleTestType(runtime, x, 4, 10), 379) << x;
    }
    EXPECT_EQ(ruleTestType(runtime, 31, 4, 10), 378);
    EXPECT_EQ(ruleTestType(runtime, 12, 4, 11), 378);

    EXPECT_EQ(runtime.TryActivateSwitch(-40.0f, 5.0f, -40.0f, true), std::optional<bool>(true));
    EXPECT_EQ(ruleTestType(runtime, 10, 4, 10), 384);
    EXPECT_EQ(ruleTestType(runtime, 13, 4, 10), 378);
    EXPECT_EQ(ruleTestType(runtime, 31, 4, 10), 378);
}

TEST(WorldRuntimeSwitchTest, NearestWallSwitchWithinReachLaterCellOnTies)
{
    const struct {
        const char* name;
        float heroX, heroZ;  // grid units
        int toggledX, toggledZ;
    } cases[] = {
        {"tie along x: larger x", 10.0f, 10.0f, 11, 10},
        {"nearer wins", 9.6f, 10.0f, 9, 10},
        {"tie along z: larger z", 10.0f, 10.0f, 10, 11},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WorldRuntime runtime;
        if (testCase.toggledZ == 10) {
            putType(runtime, 9, 5, 10, 384);
            putType(runtime, 11, 5, 10, 384);
        } else {
            putType(runtime, 10, 5, 9, 384);
            putType(runtime, 10, 5, 11, 384);
        }
        ASSERT_EQ(runtime.TryActivateSwitch(testCase.heroX - 50.0f, 5.0f, testCase.heroZ - 50.0f, true),
            std::optional<bool>(false));
        EXPECT_EQ(ruleTestType(runtime, testCase.toggledX, 5, testCase.toggledZ), 385);
    }
}

TEST(WorldRuntimeSwitchTest, NothingWithinReachChangesNothing)
{
    WorldRuntime runtime;
    putType(runtime, 11, 5, 10, 384);
    const std::uint32_t stamp = runtime.world->changeStamp;
    EXPECT_EQ(runtime.TryActivateSwitch(9.9f - 50.0f, 5.0f, -40.0f, true), std::nullopt);
    EXPECT_EQ(runtime.TryActivateSwitch(std::nanf(""), 5.0f, -40.0f, true), std::nullopt);
    EXPECT_EQ(runtime.TryActivateSwitch(1.0e30f, 5.0f, -40.0f, true), std::nullopt);
    EXPECT_EQ(runtime.world->changeStamp, stamp);
    EXPECT_EQ(runtime.TryActivateSwitch(10.05f - 50.0f, 5.0f, -40.0f, true), std::optional<bool>(false));
}

TEST(WorldRuntimeSwitchTest, MarkedSwitchWorksOnTheRowAbove)
{
    WorldRuntime runtime;
    putType(runtime, 20, 4, 20, 384);
    runtime.world->setBlockExtraMetadata(20, 4, 20, OmbrixDravlin::BlockMetadataKeys::SawMarker, {1});
    putType(runtime, 22, 5, 20, 378);
    putType(runtime, 23, 4, 20, 378);
    putType(runtime, 40, 98, 40, 384);  // marked, but the row above is the world's last
    runtime.world->setBlockExtraMetadata(40, 98, 40, OmbrixDravlin::BlockMetadataKeys::SawMarker, {1});
    putType(runtime, 30, 99, 40, 378);
    putType(runtime, 50, 4, 50, 384);  // a marker of another size is ignored
    runtime.world->setBlockExtraMetadata(50, 4, 50, OmbrixDravlin::BlockMetadataKeys::SawMarker, {1, 0});
    putType(runtime, 51, 4, 50, 378);

    ASSERT_TRUE(runtime.TryActivateSwitch(-30.0f, 5.0f, -30.0f, true).has_value());
    EXPECT_EQ(ruleTestType(runtime, 22, 5, 20), 379);
    EXPECT_EQ(ruleTestType(runtime, 23, 4, 20), 378);
    ASSERT_TRUE(runtime.TryActivateSwitch(-10.0f, 99.0f, -10.0f, true).has_value());
    EXPECT_EQ(ruleTestType(runtime, 30, 99, 40), 379);
    ASSERT_TRUE(runtime.TryActivateSwitch(0.0f, 5.0f, 0.0f, true).has_value());
    EXPECT_EQ(ruleTestType(runtime, 51, 4, 50), 379);
}

TEST(WorldRuntimeFanTest, SideFanBreaksWithItsStream)
{
    WorldRuntime runtime;
    putType(runtime, 10, 1, 10, 130);  // an animation frame of the +x fan
    for (const int x : {11, 12, 13, 15}) {
        putType(runtime, x, 1, 10, static_cast<std::uint16_t>(114 + x % 4));
    }
    putType(runtime, 14, 1, 10, 1);
    runtime.lastFanX = 7.0f;
    EXPECT_EQ(runtime.TryConsumeFan(-45.0f, levelWithFanRow(1), -40.0f), std::nullopt);
    EXPECT_EQ(runtime.lastFanX, 7.0f);

    EXPECT_EQ(runtime.TryConsumeFan(-39.5f, levelWithFanRow(1), -40.0f), std::optional<std::uint16_t>(129));
    EXPECT_EQ(ruleTestType(runtime, 10, 1, 10), 0);
    for (const int x : {11, 12, 13}) {
        EXPECT_EQ(ruleTestType(runtime, x, 1, 10), 0) << x;
    }
    EXPECT_EQ(ruleTestType(runtime, 14, 1, 10), 1);
    EXPECT_EQ(ruleTestType(runtime, 15, 1, 10), 117);
    EXPECT_EQ(runtime.lastFanX, -40.0f);
    EXPECT_EQ(runtime.lastFanY, 1.0f);
    EXPECT_EQ(runtime.lastFanZ, -40.0f);
}

TEST(WorldRuntimeFanTest, RotatedSideFanBlowsAlongZ)
{
    WorldRuntime runtime;
    putType(runtime, 10, 1, 10, 126);
    OmbrixDravlin::Game::SetPlateRotated(*runtime.world, 10, 1, 10, true);
    putType(runtime, 10, 1, 9, 110);
    putType(runtime, 10, 1, 8, 113);
    putType(runtime, 9, 1, 10, 110);
    EXPECT_EQ(runtime.TryConsumeFan(-40.0f, levelWithFanRow(1), -40.5f), std::optional<std::uint16_t>(126));
    EXPECT_EQ(ruleTestType(runtime, 10, 1, 9), 0);
    EXPECT_EQ(ruleTestType(runtime, 10, 1, 8), 0);
    EXPECT_EQ(ruleTestType(runtime, 9, 1, 10), 110);
}

TEST(WorldRuntimeFanTest, VerticalFanAndTheWorldsEdge)
{
    WorldRuntime runtime;
    putType(runtime, 10, 1, 10, 132);
    putType(runtime, 10, 2, 10, 118);
    putType(runtime, 10, 3, 10, 121);
    EXPECT_EQ(runtime.TryConsumeFan(-40.0f, 1.6171875f, -40.0f), std::optional<std::uint16_t>(132));
    EXPECT_EQ(ruleTestType(runtime, 10, 2, 10), 0);
    EXPECT_EQ(ruleTestType(runtime, 10, 3, 10), 0);

    putType(runtime, 98, 1, 20, 129);
    putType(runtime, 99, 1, 20, 114);
    EXPECT_EQ(runtime.TryConsumeFan(48.5f, levelWithFanRow(1), -30.0f), std::optional<std::uint16_t>(129));
    EXPECT_EQ(ruleTestType(runtime, 99, 1, 20), 0);
}

TEST(WorldRuntimeFanTest, OnlyTheFirstTouchedFanInScanOrderBreaks)
{
    WorldRuntime runtime;
    putType(runtime, 10, 1, 10, 129);
    putType(runtime, 10, 1, 11, 129);
    EXPECT_EQ(runtime.TryConsumeFan(-39.8f, levelWithFanRow(1), -39.5f), std::optional<std::uint16_t>(129));
    EXPECT_EQ(ruleTestType(runtime, 10, 1, 10), 0);
    EXPECT_EQ(ruleTestType(runtime, 10, 1, 11), 129);
    EXPECT_EQ(runtime.lastFanZ, -40.0f);
}

TEST(WorldRuntimeTeleportTest, NeverTheTeleporterOverheadAndFirstInXYZOrder)
{
    WorldRuntime runtime;
    putType(runtime, 10, 5, 10, 330);
    float outX = 123.0f, outY = 123.0f, outZ = 123.0f;
    EXPECT_FALSE(runtime.FindTeleportDestination(330, -40.0f, 4.0f, -40.0f, outX, outY, outZ));
    EXPECT_EQ(outX, 123.0f);
    EXPECT_EQ(outY, 123.0f);
    EXPECT_EQ(outZ, 123.0f);

    putType(runtime, 30, 9, 40, 330);
    putType(runtime, 30, 2, 41, 330);
    putType(runtime, 31, 0, 0, 330);
    putType(runtime, 5, 3, 3, 331);
    ASSERT_TRUE(runtime.FindTeleportDestination(330, -40.0f, 4.0f, -40.0f, outX, outY, outZ));
    EXPECT_EQ(outX, -20.0f);
    EXPECT_EQ(outY, 1.0f);
    EXPECT_EQ(outZ, -9.0f);

    ASSERT_TRUE(runtime.FindTeleportDestination(330, -20.0f, 1.0f, -9.0f, outX, outY, outZ));
    EXPECT_EQ(outX, -40.0f);
    EXPECT_EQ(outY, 4.0f);
}
