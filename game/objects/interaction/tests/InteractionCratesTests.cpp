#include "game/objects/interaction/InteractionSystem.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint16_t kFloorBlock = 1;
constexpr Def::ObjectType kCrateType = 12;
constexpr float kTick = 1.0f / 60.0f;

// A floor at layer 0 under cells x 30..70, z 45..55; crates stand at y 1.
class CratePushTest : public testing::Test {
protected:
    CratePushTest()
    {
        for (int x = 30; x <= 70; ++x)
            for (int z = 45; z <= 55; ++z)
                SetBlock(x, 0, z, kFloorBlock);
    }

    void SetBlock(int x, int y, int z, std::uint16_t type)
    {
        runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
    }

    MobileObjSpec& AddCrate(float x, float y, float z)
    {
        MobileObjSpec crate = InteractionSystem::SpawnedRecord(kCrateType, {x, y, z});
        runtime.moveObjects.push_back(crate);
        return runtime.moveObjects.back();
    }

    // The hero holding the first crate from its -x side.
    CratePushInput PushAlongX(float crateX) const
    {
        CratePushInput input;
        input.heroX = crateX - 0.890625f;
        input.heroY = 1.0f;
        input.dirX = 1.0f;
        input.standing = true;
        input.pushHeld = true;
        input.walking = true;
        return input;
    }

    float CrateX(std::size_t index) const { return runtime.moveObjects[index].position.X; }

    WorldRuntime runtime;
    InteractionSystem system;
};

TEST_F(CratePushTest, DiagonalFacingFindsNoCrate)
{
    AddCrate(0.0f, 1.0f, 0.0f);
    EXPECT_FALSE(InteractionSystem::CrateInFront(runtime, -0.6f, 1.0f, -0.6f, 0.7f, 0.6f, 2.0f));
    EXPECT_TRUE(InteractionSystem::CrateInFront(runtime, -0.6f, 1.0f, 0.0f, 1.0f, 0.0f, 2.0f));
}

TEST_F(CratePushTest, SingleCrateSpeedsUpOverTheFirstSecond)
{
    AddCrate(-10.0f, 1.0f, 0.0f);
    struct SpeedStep {
        int firstK;
        int lastK;
        float speed;
    };
    const SpeedStep steps[] = {{0, 7, 0.3125f}, {8, 11, 0.625f}, {12, 15, 0.9375f}, {16, 19, 1.25f},
        {20, 24, 1.5625f}};
    const float dt = 0.05f; // one k per tick
    for (const SpeedStep& step : steps) {
        for (int k = step.firstK; k <= step.lastK; ++k) {
            const float before = CrateX(0);
            const CratePushResult result = system.UpdateCratePush(dt, runtime, PushAlongX(before));
            EXPECT_TRUE(result.pushing) << "k " << k;
            EXPECT_NEAR(CrateX(0) - before, step.speed * dt, 1e-5f) << "k " << k;
        }
    }
    EXPECT_TRUE(system.cratePushing);
}

TEST_F(CratePushTest, DoubleSpeedDoublesTheFullSpeed)
{
    AddCrate(-10.0f, 1.0f, 0.0f);
    system.pushMode = 1;
    system.pushTime = 2.0f;
    CratePushInput input = PushAlongX(CrateX(0));
    input.doubleSpeed = true;
    system.UpdateCratePush(kTick, runtime, input);
    EXPECT_NEAR(CrateX(0) + 10.0f, 3.125f * kTick, 1e-5f);
}

TEST_F(CratePushTest, GroupSizeSlowsTheFullSpeed)
{
    struct GroupCase {
        int crates;
        bool pull;
        float speed;
    };
    const GroupCase cases[] = {{1, true, 0.9375f}, {3, false, 1.25f}, {7, false, 0.625f}, {11, false, 0.3125f},
        {12, false, 0.3125f}};
    for (const GroupCase& c : cases) {
        runtime.moveObjects.clear();
        for (int i = 0; i < c.crates; ++i)
            AddCrate(-15.0f + static_cast<float>(i), 1.0f, 0.0f);
        system.pushMode = c.pull ? 2 : 1;
        system.pushTime = 2.0f;
        CratePushInput input = PushAlongX(CrateX(0));
        if (c.pull) {
            input.walking = false;
            input.pullHeld = true;
            input.pulling = true;
        }
        const CratePushResult result = system.UpdateCratePush(kTick, runtime, input);
        const float expected = (c.pull ? -c.speed : c.speed) * kTick;
        for (int i = 0; i < c.crates; ++i)
            EXPECT_NEAR(CrateX(static_cast<std::size_t>(i)) - (-15.0f + static_cast<float>(i)), expected, 1e-5f)
                << c.crates << " crates, crate " << i;
        EXPECT_EQ(result.dragging, c.pull) << c.crates;
    }
}

TEST_F(CratePushTest, CrateStopsBeforeItsCornersHangOverALedge)
{
    AddCrate(19.0f, 1.0f, 0.0f); // floor ends at cell 70, x 20
    AddCrate(19.0f, 2.0f, 0.0f); // rides on top and never needs support
    for (int tick = 0; tick < 400; ++tick)
        system.UpdateCratePush(kTick, runtime, PushAlongX(CrateX(0)));
    EXPECT_GT(CrateX(0), 20.25f);
    EXPECT_LT(CrateX(0), 20.32f) << "the leading corner squares keep the floor's last cell";
    EXPECT_FLOAT_EQ(CrateX(1), CrateX(0)) << "the stacked crate moved with the bottom one";
}

TEST_F(CratePushTest, BlockedCrateOffTheGridStraightensByAtMostTheDelta)
{
    AddCrate(0.0f, 1.0f, 0.2f);
    SetBlock(51, 1, 50, kFloorBlock);
    SetBlock(51, 1, 51, kFloorBlock);
    system.pushMode = 1;
    system.pushTime = 2.0f;
    CratePushInput input = PushAlongX(0.0f);
    input.heroZ = 0.2f;
    system.UpdateCratePush(kTick, runtime, input);
    EXPECT_FLOAT_EQ(CrateX(0), 0.0f);
    EXPECT_NEAR(runtime.moveObjects[0].position.Z, 0.2f - 1.5625f * kTick, 1e-5f);
}

TEST_F(CratePushTest, PullIntoAWallEndsThePull)
{
    AddCrate(0.0f, 1.0f, 0.0f);
    CratePushInput input = PushAlongX(0.0f);
    input.walking = false;
    input.pullHeld = true;
    input.pulling = true;
    input.heroFits = [](float&, float&, float&) { return false; };
    const CratePushResult result = system.UpdateCratePush(kTick, runtime, input);
    EXPECT_FLOAT_EQ(CrateX(0), 0.0f);
    EXPECT_EQ(system.pushMode, 0);
    EXPECT_EQ(system.pushTime, 0.0f);
    EXPECT_FALSE(result.dragging);
    EXPECT_TRUE(result.attached);
}

TEST_F(CratePushTest, NoCrateInFrontResetsThePush)
{
    system.pushMode = 1;
    system.pushTime = 3.0f;
    system.cratePushing = true;
    const CratePushResult result = system.UpdateCratePush(kTick, runtime, PushAlongX(0.0f));
    EXPECT_FALSE(result.attached);
    EXPECT_FALSE(system.cratePushing);
    EXPECT_EQ(system.pushMode, 0);
    EXPECT_FLOAT_EQ(system.pushTime, kTick);
}

TEST_F(CratePushTest, GroupCannotEnterSolidBlocksDecorOrLeaveTheWorld)
{
    AddCrate(0.0f, 1.0f, 0.0f);
    const std::vector<std::size_t> group{0};
    EXPECT_TRUE(InteractionSystem::CrateGroupCanMove(runtime, group, 0, 0.1f));
    SetBlock(51, 1, 50, kFloorBlock);
    EXPECT_FALSE(InteractionSystem::CrateGroupCanMove(runtime, group, 0, 0.1f));
    EXPECT_TRUE(InteractionSystem::CrateGroupCanMove(runtime, group, 0, -0.1f));

    AddCrate(-1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(InteractionSystem::CrateGroupCanMove(runtime, group, 0, -0.1f)) << "another crate in the way";

    runtime.moveObjects[0].position = {-50.0f, 1.0f, 0.0f};
    EXPECT_FALSE(InteractionSystem::CrateGroupCanMove(runtime, group, 2, -0.1f)) << "leaves the world";
}

} // namespace
} // namespace OmbrixDravlin::Game
