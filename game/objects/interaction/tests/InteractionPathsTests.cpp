#include "game/objects/interaction/InteractionSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

// One step of 1/20 s per call.
constexpr float kOneStep = 0.05f;
constexpr Def::ObjectType kLift = 1;
constexpr Def::ObjectType kConveyorLift = 47;
constexpr Def::ObjectType kFish = 17;

MobileObjSpec PathObject(Def::ObjectType type, Vector3 start, Vector3 end, float travel, float wait)
{
    MobileObjSpec object;
    object.type = type;
    object.active = true;
    object.start = start;
    object.end = end;
    object.position = start;
    object.travelOutTime = travel;
    object.travelBackTime = travel;
    object.waitAtStartTime = wait;
    object.waitAtEndTime = wait;
    object.patrolPhase = 1;
    return object;
}

std::string PhaseTrace(MobileObjSpec& object, int steps)
{
    std::string trace;
    for (int i = 0; i < steps; ++i) {
        InteractionSystem::AdvancePatrolStep(object, kOneStep);
        trace += std::to_string(object.patrolPhase);
    }
    return trace;
}

TEST(InteractionPathsTest, ZeroTimesRunAFullCycleInFourSteps)
{
    MobileObjSpec object = PathObject(kLift, {0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f);
    EXPECT_EQ(PhaseTrace(object, 4), "2341");
    EXPECT_EQ(object.position.X, 0.0f);
}

TEST(InteractionPathsTest, WaitsAndArrivalsLastOneStepBeyondTheirTimes)
{
    MobileObjSpec object = PathObject(kLift, {0, 0, 0}, {4, 0, 0}, 2.0f, 1.0f);
    // Wait 1 takes 2 steps; travel 2 reaches the end on step 2, arrives on step 3.
    EXPECT_EQ(PhaseTrace(object, 2), "12");
    InteractionSystem::AdvancePatrolStep(object, kOneStep);
    EXPECT_EQ(object.position.X, 2.0f);
    InteractionSystem::AdvancePatrolStep(object, kOneStep);
    EXPECT_EQ(object.position.X, 4.0f);
    EXPECT_EQ(object.patrolPhase, 2);
    InteractionSystem::AdvancePatrolStep(object, kOneStep);
    EXPECT_EQ(object.patrolPhase, 3);
    EXPECT_EQ(object.phaseTime, 0.0f) << "no time carries over into the next phase";
    EXPECT_EQ(PhaseTrace(object, 3), "344");
    EXPECT_EQ(object.position.X, 2.0f) << "travelling back halfway";
    EXPECT_EQ(PhaseTrace(object, 2), "41");
    EXPECT_EQ(object.position.X, 0.0f);
}

TEST(InteractionPathsTest, ZeroTravelJumpsToTheEndAndArrivesAfterOneStep)
{
    MobileObjSpec object = PathObject(kFish, {0, 0, 0}, {0, 3, 0}, 0.0f, 5.0f);
    object.patrolPhase = 2;
    object.phaseTime = 0.0f;
    InteractionSystem::AdvancePatrolStep(object, kOneStep / 2.0f);
    EXPECT_EQ(object.position.Y, 3.0f);
    EXPECT_EQ(object.patrolPhase, 2);
    InteractionSystem::AdvancePatrolStep(object, kOneStep / 2.0f);
    EXPECT_EQ(object.patrolPhase, 3);
}

TEST(InteractionPathsTest, ArrivalDependsOnTheType)
{
    struct ArrivalCase {
        Def::ObjectType type;
        bool activeAfter;
        std::int32_t phaseAfter;
        float startXAfter;
    };
    const std::vector<ArrivalCase> cases{
        {23, false, 2, 0.0f}, // a shot is spent at its target
        {15, false, 2, 0.0f}, // a bubble too
        {34, true, 3, 2.0f},  // glue stays where it landed
        {kFish, true, 3, 0.0f},
    };
    for (const ArrivalCase& c : cases) {
        MobileObjSpec object = PathObject(c.type, {0, 0, 0}, {2, 0, 0}, 1.0f, 0.0f);
        object.patrolPhase = 2;
        InteractionSystem::AdvancePatrolStep(object, kOneStep);
        InteractionSystem::AdvancePatrolStep(object, kOneStep);
        EXPECT_EQ(object.active, c.activeAfter) << int(c.type);
        EXPECT_EQ(object.patrolPhase, c.phaseAfter) << int(c.type);
        EXPECT_EQ(object.start.X, c.startXAfter) << int(c.type);
        EXPECT_EQ(object.position.X, 2.0f) << int(c.type);
    }

    MobileObjSpec glue = PathObject(34, {0, 0, 0}, {2, 0, 0}, 1.0f, 0.0f);
    glue.patrolPhase = 2;
    for (int i = 0; i < 20; ++i)
        InteractionSystem::AdvancePatrolStep(glue, kOneStep);
    EXPECT_EQ(glue.position.X, 2.0f) << "glue never travels back";
}

TEST(InteractionPathsTest, SpawnedEffectsKeepTheirPositionThroughEveryPhase)
{
    MobileObjSpec object = PathObject(kFish, {1, 2, 3}, {1, 2, 3}, 3.0f, 2.0f);
    for (int i = 0; i < 40; ++i) {
        InteractionSystem::AdvancePatrolStep(object, kOneStep);
        ASSERT_TRUE(object.position.Equals({1, 2, 3})) << "step " << i;
    }
}

TEST(InteractionPathsTest, UnknownPhaseRestartsWithoutMoving)
{
    MobileObjSpec object = PathObject(kLift, {0, 0, 0}, {4, 0, 0}, 2.0f, 1.0f);
    object.position = {9, 9, 9};
    object.patrolPhase = 7;
    object.phaseTime = 5.0f;
    InteractionSystem::AdvancePatrolStep(object, kOneStep);
    EXPECT_EQ(object.patrolPhase, 1);
    EXPECT_EQ(object.phaseTime, 0.0f);
    EXPECT_TRUE(object.position.Equals({9, 9, 9}));
}

TEST(InteractionPathsTest, EditorMovesOnlyActiveLiftsAndOnlyForRealTime)
{
    WorldRuntime runtime;
    runtime.moveObjects = {PathObject(kLift, {0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f),
        PathObject(kFish, {0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f),
        PathObject(kConveyorLift, {0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f),
        PathObject(kLift, {0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f)};
    runtime.moveObjects[3].active = false;

    for (float dt : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        InteractionSystem::AdvanceEditorPlatforms(runtime, dt);
        EXPECT_EQ(runtime.moveObjects[0].patrolPhase, 1) << dt;
        EXPECT_EQ(runtime.moveObjects[0].phaseTime, 0.0f) << dt;
    }

    InteractionSystem::AdvanceEditorPlatforms(runtime, kOneStep);
    InteractionSystem::AdvanceEditorPlatforms(runtime, kOneStep);
    EXPECT_EQ(runtime.moveObjects[0].position.X, 4.0f);
    EXPECT_EQ(runtime.moveObjects[1].position.X, 0.0f) << "creatures stay put in the editor";
    EXPECT_EQ(runtime.moveObjects[2].position.X, 4.0f);
    EXPECT_EQ(runtime.moveObjects[3].position.X, 0.0f);
}

TEST(InteractionPathsTest, LiftWithinOverHeightBounds)
{
    WorldRuntime runtime;
    runtime.moveObjects = {PathObject(kLift, {2, 3, 5}, {2, 3, 5}, 0.0f, 0.0f)};
    struct OverCase {
        const char* name;
        float x, y, z;
        bool expected;
    };
    // The lift's top is at y 4.
    const std::vector<OverCase> cases{
        {"on the top", 2.0f, 4.0f, 5.0f, true},
        {"1.2 above", 2.0f, 5.2f, 5.0f, true},
        {"1.234375 above", 2.0f, 5.234375f, 5.0f, false},
        {"just inside below", 2.0f, 3.72f, 5.0f, true},
        {"0.28125 below", 2.0f, 3.71875f, 5.0f, false},
        {"x edge", 2.78125f, 4.0f, 5.0f, false},
        {"z inside", 2.0f, 4.0f, 5.78f, true},
    };
    for (const OverCase& c : cases)
        EXPECT_EQ(InteractionSystem::LiftWithinOverHeight(runtime, c.x, c.y, c.z), c.expected) << c.name;

    runtime.moveObjects[0].active = false;
    EXPECT_FALSE(InteractionSystem::LiftWithinOverHeight(runtime, 2.0f, 4.0f, 5.0f));
    runtime.moveObjects[0].active = true;
    runtime.moveObjects[0].type = kFish;
    EXPECT_FALSE(InteractionSystem::LiftWithinOverHeight(runtime, 2.0f, 4.0f, 5.0f));
}

TEST(InteractionPathsTest, LiftTopsNearReportsTheFirstFourInReach)
{
    WorldRuntime runtime;
    runtime.moveObjects.push_back(PathObject(kLift, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f)); // top too far below
    runtime.moveObjects.back().position = {0, -1, 0};
    runtime.moveObjects.push_back(PathObject(kFish, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f));
    runtime.moveObjects.back().position = {0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        MobileObjSpec lift = PathObject(kLift, {}, {}, 0.0f, 0.0f);
        lift.position = {0.25f * static_cast<float>(i), 0.1f, 1.4f};
        runtime.moveObjects.push_back(lift);
    }

    InteractionSystem::LiftTops tops{};
    ASSERT_EQ(InteractionSystem::LiftTopsNear(runtime, 0.0f, 1.0f, 0.0f, tops), 4);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        EXPECT_EQ(tops[i].x, 0.25f * static_cast<float>(i));
        EXPECT_EQ(tops[i].z, 1.4f);
    }

    InteractionSystem::LiftTops none{};
    EXPECT_EQ(InteractionSystem::LiftTopsNear(runtime, 0.0f, 1.0f, -2.0f, none), 0);
}

TEST(InteractionPathsTest, LiftRideBoxSurroundsTheTop)
{
    const SolidBox box = InteractionSystem::LiftRideBox(1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(box.xMin, 0.35f);
    EXPECT_FLOAT_EQ(box.xMax, 1.65f);
    EXPECT_FLOAT_EQ(box.yMin, 2.8f);
    EXPECT_FLOAT_EQ(box.yMax, 3.2f);
    EXPECT_FLOAT_EQ(box.zMin, 2.35f);
    EXPECT_FLOAT_EQ(box.zMax, 3.65f);
}

} // namespace
} // namespace OmbrixDravlin::Game
