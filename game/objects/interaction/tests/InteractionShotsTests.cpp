#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr std::uint16_t kShotWall = 1;
constexpr std::uint16_t kShotStopperBlock = 324;
constexpr std::uint16_t kShotHalfBlock = 28;

class ShotWorldTest : public testing::Test {
protected:
    void Put(int x, int y, int z, std::uint16_t type)
    {
        runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
    }
    MobileObjSpec Shooter(Vector3 position) const
    {
        MobileObjSpec shooter;
        shooter.type = 33;
        shooter.active = true;
        shooter.position = position;
        return shooter;
    }

    WorldRuntime runtime;
    Sound sound{[] { return std::int64_t{0}; }};
    std::vector<MobileObjSpec> added;
};

TEST_F(ShotWorldTest, ShooterFacingANearWallOnlyMakesTheSound)
{
    Put(51, 3, 50, kShotWall);

    InteractionSystem::FireMirvotShot(Shooter({0.0f, 3.0f, 0.0f}), 1.0f, false, *runtime.world, sound, added);

    EXPECT_TRUE(added.empty());
    ASSERT_FALSE(sound.RequestLog().empty());
    const SoundRequest request = sound.RequestLog().back();
    EXPECT_EQ(request.channel, 52);
    EXPECT_TRUE(request.positional);
    EXPECT_EQ(request.y, 3.0f);
}

TEST_F(ShotWorldTest, ShotFliesToTheWallAtFourBlocksPerSecondAndIsSpentThere)
{
    Put(58, 3, 50, kShotWall);
    added.push_back(MobileObjSpec{}); // shots go to the end of the list

    InteractionSystem::FireMirvotShot(Shooter({0.25f, 3.0f, 0.0f}), 1.0f, false, *runtime.world, sound, added);

    ASSERT_EQ(added.size(), 2u);
    MobileObjSpec shot = added[1];
    EXPECT_EQ(shot.type, 23);
    EXPECT_TRUE(shot.start.Equals(Vector3(0.25f, 3.0f, 0.0f)));
    EXPECT_TRUE(shot.end.Equals(Vector3(7.25f, 3.0f, 0.0f)));
    EXPECT_EQ(shot.travelOutTime, 35.0f);
    EXPECT_EQ(shot.patrolPhase, 2);
    EXPECT_EQ(shot.moveScale, 1.5f);
    EXPECT_FALSE(shot.firedByHero);

    for (int step = 1; step <= 35; ++step)
        InteractionSystem::AdvancePatrolStep(shot, 0.05f);
    EXPECT_TRUE(shot.active);
    EXPECT_TRUE(shot.position.Equals(shot.end));
    InteractionSystem::AdvancePatrolStep(shot, 0.05f);
    EXPECT_FALSE(shot.active) << "retired one step after it arrives";
}

TEST_F(ShotWorldTest, ShotsAlongZAndStoppers)
{
    struct ShotCase {
        const char* name;
        std::uint16_t block; // placed at z cell 46, three cells behind the shooter
        float expectedEndZ;
    };
    const std::vector<ShotCase> cases{
        {"wall", kShotWall, -3.0f},
        {"stopper block", kShotStopperBlock, -3.0f},
        {"half block is no wall", kShotHalfBlock, -50.0f},
    };
    for (const ShotCase& c : cases) {
        added.clear();
        Put(50, 3, 46, c.block);
        InteractionSystem::FireMirvotShot(Shooter({0.0f, 3.0f, 0.0f}), -1.0f, true, *runtime.world, sound, added);
        ASSERT_EQ(added.size(), 1u) << c.name;
        EXPECT_EQ(added[0].end.Z, c.expectedEndZ) << c.name;
        EXPECT_EQ(added[0].end.X, 0.0f) << c.name;
    }
}

TEST_F(ShotWorldTest, RaycastFindsTheFirstStoppingCell)
{
    Put(14, 5, 5, kShotWall);
    Put(10, 1, 5, kShotStopperBlock);
    Put(10, 5, 8, kShotHalfBlock);
    Put(10, 5, 9, kShotWall);
    Put(20, 20, 20, kShotWall);
    struct RayCase {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        GridRaycastHit expected;
    };
    const std::vector<RayCase> cases{
        {"along +x", {10.0f, 5.0f, 5.0f}, {2.0f, 0.0f, 0.0f}, 10.0f, {true, 14, 5, 5, -1, 0, 0, 3.5f}},
        {"down onto a stopper", {10.0f, 5.0f, 5.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, {true, 10, 1, 5, 0, 1, 0, 3.5f}},
        {"through a half block", {10.0f, 5.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, 10.0f, {true, 10, 5, 9, 0, 0, -1, 3.5f}},
        {"off-centre start", {10.3f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, {true, 14, 5, 5, -1, 0, 0, 3.2f}},
        {"reach exactly to the face", {10.0f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 3.5f, {true, 14, 5, 5, -1, 0, 0, 3.5f}},
        {"too short", {10.0f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 3.4f, {}},
        {"starting inside", {14.2f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, {true, 14, 5, 5, 0, 0, 0, 0.0f}},
        {"from outside the world", {-5.0f, 20.0f, 20.0f}, {1.0f, 0.0f, 0.0f}, 100.0f,
            {true, 20, 20, 20, -1, 0, 0, 24.5f}},
        {"no direction", {10.0f, 5.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, 10.0f, {}},
        {"negative reach", {14.0f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, -1.0f, {}},
        {"NaN direction", {10.0f, 5.0f, 5.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}, 10.0f, {}},
        {"out of the world without end", {10.0f, 50.0f, 5.0f}, {0.0f, 1.0f, 0.0f},
            std::numeric_limits<float>::infinity(), {}},
    };
    for (const RayCase& c : cases) {
        const GridRaycastHit hit = InteractionSystem::RaycastGrid(*runtime.world, c.origin, c.direction, c.maxDistance);
        EXPECT_EQ(hit.hit, c.expected.hit) << c.name;
        if (!c.expected.hit)
            continue;
        EXPECT_EQ(hit.x, c.expected.x) << c.name;
        EXPECT_EQ(hit.y, c.expected.y) << c.name;
        EXPECT_EQ(hit.z, c.expected.z) << c.name;
        EXPECT_EQ(hit.normalX, c.expected.normalX) << c.name;
        EXPECT_EQ(hit.normalY, c.expected.normalY) << c.name;
        EXPECT_EQ(hit.normalZ, c.expected.normalZ) << c.name;
        EXPECT_NEAR(hit.distance, c.expected.distance, 1e-5f) << c.name;
    }
}

TEST_F(ShotWorldTest, RayThroughAnEdgeStepsXBeforeYBeforeZ)
{
    // Stepping y first would stop in (10, 6, 5); x first passes to (11, 6, 5).
    Put(10, 6, 5, kShotWall);
    Put(11, 6, 5, kShotWall);
    GridRaycastHit hit = InteractionSystem::RaycastGrid(*runtime.world, {10.0f, 5.0f, 5.0f}, {1.0f, 1.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.x, 11);
    EXPECT_EQ(hit.y, 6);
    EXPECT_EQ(hit.normalY, -1);

    // Likewise y before z.
    Put(30, 5, 31, kShotWall);
    Put(30, 6, 31, kShotWall);
    hit = InteractionSystem::RaycastGrid(*runtime.world, {30.0f, 5.0f, 30.0f}, {0.0f, 1.0f, 1.0f}, 5.0f);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.y, 6);
    EXPECT_EQ(hit.z, 31);
    EXPECT_EQ(hit.normalZ, -1);
}

TEST(TrajectoryCellTest, LooksUpTheRoundedCellAndNothingOutsideTheWorld)
{
    WorldRuntime runtime;
    InteractionSystem system;
    const int n = runtime.world->blocksPerAxis();
    system.trajectoryCells.insert(InteractionSystem::TrajectoryCellKey(51, 3, 48, n));
    system.trajectoryCells.insert(InteractionSystem::TrajectoryCellKey(1, 1, 50, n));

    struct CellCase {
        const char* name;
        Vector3 point;
        bool expected;
    };
    const std::vector<CellCase> cases{
        {"the cell itself", {1.0f, 3.0f, -2.0f}, true},
        {"rounded into it", {1.4f, 2.6f, -2.4f}, true},
        {"half rounds away from zero", {1.5f, 3.0f, -2.0f}, false},
        {"negative half", {1.0f, 3.0f, -1.5f}, true},
        {"another recorded cell", {-49.0f, 1.0f, 0.0f}, true},
        // Cell (0, 101, 50) would share the key of (1, 1, 50).
        {"above the world", {-50.0f, 101.0f, 0.0f}, false},
        {"left of the world", {-51.0f, 3.0f, -2.0f}, false},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(system.IsTrajectoryCell(runtime, c.point.X, c.point.Y, c.point.Z), c.expected) << c.name;
}

} // namespace
} // namespace OmbrixDravlin::Game
