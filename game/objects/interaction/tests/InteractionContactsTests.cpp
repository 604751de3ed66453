#include "game/objects/interaction/InteractionSystem.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

MobileObjSpec ObjectAt(Def::ObjectType type, Vector3 position)
{
    MobileObjSpec object;
    object.type = type;
    object.active = true;
    object.position = position;
    return object;
}

TEST(InteractionContactsTest, MirvoTouchesUsesTheSizeOfTheType)
{
    struct TouchCase {
        const char* name;
        Def::ObjectType type;
        float dx, dy, dz;
        bool expected;
    };
    const std::vector<TouchCase> cases{
        {"shot inside", 23, 0.3f, 0.0f, 0.0f, true},
        {"shot narrower than others", 23, 0.35f, 0.0f, 0.0f, false},
        {"treasure at the same width", 5, 0.35f, 0.0f, 0.0f, true},
        {"treasure above the head", 5, 0.0f, 0.77f, 0.0f, false},
        {"treasure just under the head", 5, 0.0f, 0.76f, 0.0f, true},
        {"treasure under the feet", 5, 0.0f, -0.35f, 0.0f, false},
        {"fish reaches lower", 17, 0.0f, -0.6f, 0.0f, true},
        {"fish too low", 17, 0.0f, -0.66f, 0.0f, false},
        {"type 3 sits high", 3, 0.0f, -0.9f, 0.0f, true},
        {"z limit", 5, 0.0f, 0.0f, -0.4375f, false},
    };
    for (const TouchCase& c : cases)
        EXPECT_EQ(InteractionSystem::MirvoTouches(c.type, c.dx, c.dy, c.dz), c.expected) << c.name;
}

TEST(InteractionContactsTest, ContactBoxes)
{
    EXPECT_EQ(InteractionSystem::ObjectContactBox(23, 1.0f, 2.0f, 3.0f),
        (SolidBox{0.875f, 1.125f, 2.5f, 2.78125f, 2.875f, 3.125f}));
    EXPECT_EQ(InteractionSystem::ObjectContactBox(54, 0.0f, 0.0f, 0.0f),
        (SolidBox{-0.21875f, 0.21875f, 0.25f, 0.6875f, -0.21875f, 0.21875f}));
    EXPECT_EQ(InteractionSystem::MirvoContactBox(0.0f, 1.0f, 0.0f, 2.0f, 3.0f, 4.0f),
        (SolidBox{-0.25f, 0.25f, 1.0f - 2.0f / 64.0f, 1.8125f, -0.25f, 0.25f}));
}

// The hero stands at the origin; enemies are placed relative to him.
class MockeryTest : public testing::Test {
protected:
    std::uint8_t Detect(float yaw, bool checkBlocks) const
    {
        return InteractionSystem::MockeryDetect(runtime, 0.0f, heroY, 0.0f, yaw, checkBlocks);
    }
    void SetBlockUnderHero(float depth, std::uint16_t type)
    {
        runtime.world->setBlock(50, static_cast<std::uint16_t>(std::floor(heroY - depth)), 50,
            Worlds::Block::ofType(type));
    }

    WorldRuntime runtime;
    float heroY = 10.0f;
};

TEST_F(MockeryTest, HeightWindowWidensWhenBlocksAreChecked)
{
    struct HeightCase {
        float below; // in 1/64 block
        bool checkBlocks;
        std::uint8_t expected;
    };
    const std::vector<HeightCase> cases{
        {23.0f, false, 64},
        {24.0f, false, 0},
        {-48.0f, false, 64},
        {-49.0f, false, 0},
        {113.0f, true, 64},
        {114.0f, true, 0},
    };
    for (const HeightCase& c : cases) {
        runtime.moveObjects = {ObjectAt(4, {0.5f, heroY - c.below / 64.0f, 0.0f})};
        EXPECT_EQ(Detect(0.0f, c.checkBlocks), c.expected) << c.below << " " << c.checkBlocks;
    }
}

TEST_F(MockeryTest, GestureDependsOnTypeAndFacing)
{
    // Yaw pi/2 faces +x, where the enemy stands.
    const float facingPlusX = std::numbers::pi_v<float> / 2.0f;
    struct GestureCase {
        Def::ObjectType type;
        float yaw;
        std::uint8_t expected;
    };
    const std::vector<GestureCase> cases{
        {4, facingPlusX, 63},
        {4, -facingPlusX, 64},
        {2, facingPlusX, 0},
        {2, -facingPlusX, 64},
        {54, facingPlusX, 83},
        {54, -facingPlusX, 83},
        {5, facingPlusX, 0}, // a treasure is no enemy
    };
    for (const GestureCase& c : cases) {
        runtime.moveObjects = {ObjectAt(c.type, {0.5f, heroY, 0.0f})};
        EXPECT_EQ(Detect(c.yaw, false), c.expected) << int(c.type) << " " << c.yaw;
    }
}

TEST_F(MockeryTest, FirstEnemyInVectorOrderDecides)
{
    runtime.moveObjects = {ObjectAt(54, {0.5f, heroY, 0.0f}), ObjectAt(4, {0.5f, heroY, 0.0f})};
    runtime.moveObjects[0].active = false;
    EXPECT_EQ(Detect(std::numbers::pi_v<float> / 2.0f, false), 63);
    runtime.moveObjects[0].active = true;
    EXPECT_EQ(Detect(std::numbers::pi_v<float> / 2.0f, false), 83);
    runtime.moveObjects = {ObjectAt(4, {0.9375f, heroY, 0.0f})};
    EXPECT_EQ(Detect(0.0f, false), 0) << "too far to the side";
}

TEST_F(MockeryTest, BlocksUnderTheHeroAnswerWithoutAnEnemy)
{
    SetBlockUnderHero(30.0f / 64.0f, 320);
    EXPECT_EQ(Detect(0.0f, true), 64);
    EXPECT_EQ(Detect(0.0f, false), 0) << "blocks are ignored unless asked";

    runtime.world->setBlock(50, 9, 50, Worlds::Air);
    SetBlockUnderHero(158.0f / 64.0f, 70); // lava two rows down
    EXPECT_EQ(Detect(0.0f, true), 64);

    runtime.world->setBlock(50, 7, 50, Worlds::Block::ofType(1));
    EXPECT_EQ(Detect(0.0f, true), 0) << "a plain block answers nothing";
}

TEST_F(MockeryTest, HeroOutsideTheWorldReadsNoBlocks)
{
    heroY = 0.2f;
    EXPECT_EQ(InteractionSystem::MockeryDetect(runtime, -500.0f, heroY, 900.0f, 0.0f, true), 0);
}

TEST(InteractionObjectivesTest, TreasuresComeBeforeOtherGoals)
{
    WorldRuntime runtime;
    runtime.moveObjects = {ObjectAt(7, {3.0f, 0.0f, 4.0f}), ObjectAt(12, {1.0f, 0.0f, 0.0f})};
    ObjectiveOffset nearest = InteractionSystem::NearestObjective(runtime, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(nearest.found);
    EXPECT_EQ(nearest.distance, 5.0f);
    EXPECT_EQ(nearest.dx, 3.0f);
    EXPECT_EQ(nearest.dz, 4.0f);

    runtime.moveObjects.push_back(ObjectAt(5, {0.0f, 20.0f, 0.0f}));
    runtime.moveObjects.push_back(ObjectAt(21, {0.0f, 1.0f, 0.0f}));
    nearest = InteractionSystem::NearestObjective(runtime, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(nearest.distance, 20.0f) << "a far treasure wins over a near exit";
    EXPECT_EQ(nearest.dy, 20.0f);
    EXPECT_EQ(InteractionSystem::NearestTreasureDistance(runtime, 0.0f, 0.0f, 0.0f), 20.0f);
}

TEST(InteractionObjectivesTest, EqualTreasuresKeepTheEarlierAndNearerOnesWin)
{
    WorldRuntime runtime;
    runtime.moveObjects = {ObjectAt(5, {0.0f, 0.0f, 2.0f}), ObjectAt(5, {2.0f, 0.0f, 0.0f}),
        ObjectAt(5, {-1.0f, 0.0f, 0.0f}), ObjectAt(5, {0.0f, 0.5f, 0.0f})};
    runtime.moveObjects[3].active = false;
    const ObjectiveOffset nearest = InteractionSystem::NearestObjective(runtime, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(nearest.dx, -1.0f);

    runtime.moveObjects.erase(runtime.moveObjects.begin() + 2);
    const ObjectiveOffset tie = InteractionSystem::NearestObjective(runtime, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(tie.dz, 2.0f);
    EXPECT_EQ(tie.dx, 0.0f);
}

TEST(InteractionObjectivesTest, NothingToFind)
{
    WorldRuntime runtime;
    runtime.moveObjects = {ObjectAt(12, {1.0f, 0.0f, 0.0f}), ObjectAt(7, {1.0f, 0.0f, 0.0f})};
    runtime.moveObjects[1].active = false;
    EXPECT_FALSE(InteractionSystem::NearestObjective(runtime, 0.0f, 0.0f, 0.0f).found);
    EXPECT_EQ(InteractionSystem::NearestObjectiveDistance(runtime, 0.0f, 0.0f, 0.0f), std::nullopt);
    EXPECT_EQ(InteractionSystem::NearestTreasureDistance(runtime, 0.0f, 0.0f, 0.0f), std::nullopt);
}

} // namespace
} // namespace OmbrixDravlin::Game
