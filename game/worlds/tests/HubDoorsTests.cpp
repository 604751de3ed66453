#include "game/worlds/HubDoors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace OmbrixDravlin;
using OmbrixDravlin::Worlds::Block;
using OmbrixDravlin::Worlds::World;

namespace {

void putHubType(World& world, int x, int y, int z, std::uint16_t type)
{
    world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
        Block::ofType(type));
}

std::function<bool(int)> unlockedMissions(std::set<int> missions)
{
    return [missions = std::move(missions)](int mission) { return missions.count(mission) == 1; };
}

}  // namespace

TEST(HubDoorsTest, MissionDoorsWithinTwoBlocksOfTheirSigns)
{
    World world(2);
    putHubType(world, 5, 1, 5, 175);  // sign of mission 2
    putHubType(world, 4, 1, 5, 182);  // distance 1, -x
    putHubType(world, 3, 1, 5, 182);  // distance 2, -x
    putHubType(world, 5, 1, 8, 182);  // distance 3: too far
    putHubType(world, 9, 1, 5, 175);  // a later sign reaching a door...
    putHubType(world, 7, 1, 5, 182);  // ...the first sign reached already
    putHubType(world, 5, 1, 6, 183);  // a gold door is no mission door
    putHubType(world, 1, 1, 1, 174);  // sign of mission 1, no doors

    const std::vector<MissionDoor> expected{
        {{4, 1, 5}, {5, 1, 5}},
        {{3, 1, 5}, {5, 1, 5}},
        {{7, 1, 5}, {5, 1, 5}},
    };
    EXPECT_EQ(FindMissionDoors(world, 2), expected);
    EXPECT_TRUE(FindMissionDoors(world, 1).empty());
    EXPECT_TRUE(FindMissionDoors(world, 0).empty());
    EXPECT_TRUE(FindMissionDoors(world, 9).empty());
}

TEST(HubDoorsTest, GoldDoorsSortByYThenXThenZ)
{
    World world(1);
    putHubType(world, 1, 2, 0, 183);
    putHubType(world, 0, 2, 5, 183);
    putHubType(world, 9, 1, 9, 183);
    putHubType(world, 0, 2, 3, 183);
    EXPECT_EQ(FindGoldDoors(world), (std::vector<HubCell>{{9, 1, 9}, {0, 2, 3}, {0, 2, 5}, {1, 2, 0}}));
}

TEST(HubDoorsTest, WorldSignTypesAndTheirCompletedPictures)
{
    const struct {
        int world;
        std::uint16_t open, completed;
    } signs[] = {{1, 158, 166}, {8, 165, 173}, {9, 309, 310}, {10, 411, 416}, {14, 415, 420}};
    for (const auto& sign : signs) {
        SCOPED_TRACE(sign.world);
        World world(1);
        putHubType(world, 2, 1, 2, sign.open);
        putHubType(world, 1, 1, 3, sign.completed);
        EXPECT_EQ(FindWorldSigns(world, sign.world), (std::vector<HubCell>{{2, 1, 2}, {1, 1, 3}}));
        EXPECT_EQ(CompletedWorldSignIcon(sign.open), sign.completed);
        EXPECT_EQ(CompletedWorldSignIcon(sign.completed), sign.completed);
    }
    World world(1);
    putHubType(world, 2, 1, 2, 158);
    EXPECT_TRUE(FindWorldSigns(world, 0).empty());
    EXPECT_TRUE(FindWorldSigns(world, 15).empty());
    EXPECT_EQ(CompletedWorldSignIcon(174), 174);
}

TEST(HubDoorsTest, MainHubOpensGoldDoorsAndListsOpenSignsOfUnlockedWorlds)
{
    World world(1);
    for (int x = 0; x < 5; ++x) {
        putHubType(world, x, 3, 0, 183);
    }
    putHubType(world, 0, 1, 0, 158);  // world 1, open
    putHubType(world, 1, 1, 0, 166);  // world 1, completed
    putHubType(world, 2, 1, 0, 159);  // world 2, open
    putHubType(world, 3, 1, 0, 415);  // world 14, open

    const HubDoorPlan progress = AdaptHubDoors(world, 1, unlockedMissions({180, 181, 199, 200}), false);
    EXPECT_EQ(progress.goldDoors, (std::vector<HubCell>{{0, 3, 0}, {1, 3, 0}, {2, 3, 0}}));
    EXPECT_EQ(progress.signs, (std::vector<HubCell>{{0, 1, 0}}));
    EXPECT_TRUE(progress.missionDoors.empty());

    const HubDoorPlan everything = AdaptHubDoors(world, 1, {}, true);
    EXPECT_EQ(everything.goldDoors.size(), 5u);
    EXPECT_EQ(everything.signs, (std::vector<HubCell>{{0, 1, 0}, {2, 1, 0}, {3, 1, 0}}));

    const HubDoorPlan nothing = AdaptHubDoors(world, 1, {}, false);
    EXPECT_TRUE(nothing.goldDoors.empty() && nothing.signs.empty());
}

TEST(HubDoorsTest, WorldHubOpensTheDoorsOfUnlockedMissionsOnly)
{
    World world(1);
    putHubType(world, 2, 1, 2, 174);  // mission 1
    putHubType(world, 3, 1, 2, 182);
    putHubType(world, 6, 1, 6, 176);  // mission 3
    putHubType(world, 6, 1, 7, 182);

    EXPECT_EQ(AdaptHubDoors(world, 20, unlockedMissions({23}), false).missionDoors,
        (std::vector<MissionDoor>{{{6, 1, 7}, {6, 1, 6}}}));
    EXPECT_EQ(AdaptHubDoors(world, 20, {}, true).missionDoors.size(), 2u);
    for (const int mission : {25, 0, -10, 199}) {
        const HubDoorPlan plan = AdaptHubDoors(world, mission, {}, true);
        EXPECT_TRUE(plan.goldDoors.empty() && plan.signs.empty() && plan.missionDoors.empty()) << mission;
    }
}

TEST(HubDoorsTest, ArrivalBesideASignNeedsAFreeCellOnGround)
{
    World world(1);
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 10; ++z) {
            putHubType(world, x, 0, z, 1);
        }
    }
    putHubType(world, 5, 1, 5, 158);
    const std::optional<HubArrival> beside = ArrivalBesideSign(world, {5, 1, 5});
    ASSERT_TRUE(beside.has_value());
    EXPECT_EQ(beside->x, 4);
    EXPECT_EQ(beside->y, 1);
    EXPECT_EQ(beside->z, 5);
    EXPECT_FLOAT_EQ(beside->yaw, std::numbers::pi_v<float> / 2);

    putHubType(world, 4, 1, 5, 1);                 // -x blocked
    world.setBlock(6, 0, 5, Block());              // +x has no ground
    const std::optional<HubArrival> towardMinusZ = ArrivalBesideSign(world, {5, 1, 5});
    ASSERT_TRUE(towardMinusZ.has_value());
    EXPECT_EQ(towardMinusZ->z, 4);
    EXPECT_FLOAT_EQ(towardMinusZ->yaw, std::numbers::pi_v<float>);

    EXPECT_FALSE(ArrivalBesideSign(world, {5, 0, 5}).has_value());
    putHubType(world, 5, 1, 4, 1);
    putHubType(world, 5, 1, 6, 1);
    EXPECT_FALSE(ArrivalBesideSign(world, {5, 1, 5}).has_value());
}

TEST(HubDoorsTest, ArrivalPastADoorLooksAwayFromItsSign)
{
    World world(1);
    for (int x = 0; x < 10; ++x) {
        putHubType(world, x, 0, 5, 1);
    }
    const std::optional<HubArrival> past = ArrivalPastDoor(world, {6, 1, 5}, {4, 1, 5});
    ASSERT_TRUE(past.has_value());
    EXPECT_EQ(past->x, 7);
    EXPECT_EQ(past->z, 5);
    EXPECT_FLOAT_EQ(past->yaw, -std::numbers::pi_v<float> / 2);

    EXPECT_FALSE(ArrivalPastDoor(world, {6, 1, 6}, {4, 1, 5}).has_value());  // diagonal
    EXPECT_FALSE(ArrivalPastDoor(world, {4, 1, 5}, {4, 1, 5}).has_value());  // same cell
    EXPECT_FALSE(ArrivalPastDoor(world, {6, 0, 5}, {4, 0, 5}).has_value());  // row 0
    EXPECT_FALSE(ArrivalPastDoor(world, {5, 1, 6}, {5, 1, 4}).has_value());  // no ground beyond
    EXPECT_FALSE(ArrivalPastDoor(world, {0, 1, 5}, {1, 1, 5}).has_value());  // beyond the edge
}
