#include "game/hero/CameraShake.h"
#include "game/hero/ChaseCameraYaw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using OmbrixDravlin::Game::CameraShake;
using OmbrixDravlin::Game::CameraShakeType;
using OmbrixDravlin::Game::ChaseCameraInput;
using OmbrixDravlin::Game::ChaseCameraYaw;

TEST(CameraShake, SequencesPlayTheirStepsThenEnd)
{
    EXPECT_EQ(CameraShake::SequenceLength(CameraShakeType::Explosion), 32);
    EXPECT_EQ(CameraShake::SequenceLength(CameraShakeType::Impact), 32);
    EXPECT_EQ(CameraShake::SequenceLength(CameraShakeType::Tremor), 192);
    EXPECT_EQ(CameraShake::SequenceLength(CameraShakeType::None), 0);

    CameraShake shake;
    shake.Trigger(CameraShakeType::Tremor);
    const float firstDrops[] = {-96.0f, 96.0f, -48.0f, 48.0f, -24.0f, 24.0f};
    for (const float dy : firstDrops) {
        shake.Update(0.05f);
        EXPECT_EQ(shake.offset[0], 0.0f);
        EXPECT_EQ(shake.offset[1], dy);
    }
    int steps = 6;
    while (shake.type != CameraShakeType::None && steps < 400) {
        shake.Update(0.05f);
        ++steps;
    }
    // 192 steps, then one more to find the end.
    EXPECT_EQ(steps, 193);
    EXPECT_EQ(shake.offset[0], 0.0f);
    EXPECT_EQ(shake.offset[1], 0.0f);
}

TEST(CameraShake, LongTickAdvancesSeveralStepsAndRetriggerRestarts)
{
    CameraShake shake;
    shake.Trigger(CameraShakeType::Explosion);
    shake.Update(0.12f);
    EXPECT_EQ(shake.step, 2);
    EXPECT_EQ(shake.offset[0], 12.0f);
    EXPECT_EQ(shake.offset[1], -9.0f);
    shake.Trigger(CameraShakeType::Explosion);
    EXPECT_EQ(shake.step, 0);
    shake.Update(0.05f);
    EXPECT_EQ(shake.offset[0], -12.0f);
    EXPECT_EQ(shake.offset[1], 12.0f);
}

TEST(ChaseCameraYaw, WrapKeepsAnglesInTheHalfOpenRange)
{
    EXPECT_EQ(ChaseCameraYaw::Wrap(-3.14159265f), 3.14159274f);
    EXPECT_EQ(ChaseCameraYaw::Wrap(3.14159265f), 3.14159274f);
    EXPECT_NEAR(ChaseCameraYaw::Wrap(1.0f + 6.2831855f), 1.0f, 1e-6f);
    EXPECT_NEAR(ChaseCameraYaw::Wrap(-1.0f - 2.0f * 6.2831855f), -1.0f, 1e-5f);
    for (float angle = -20.0f; angle < 20.0f; angle += 0.37f) {
        const float wrapped = ChaseCameraYaw::Wrap(angle);
        EXPECT_GT(wrapped, -3.1415927f);
        EXPECT_LE(wrapped, 3.1415927f);
    }
}

TEST(ChaseCameraYaw, EasesBehindUntilASideViewHasBeenWantedForThreeSeconds)
{
    ChaseCameraYaw camera;
    camera.Reset(1.0f);
    ChaseCameraInput input;
    input.heroYaw = 0.0f;
    camera.Update(input, 0.1f);
    EXPECT_NEAR(camera.yaw, 1.0f - (1.0f - std::exp(-0.25f)), 1e-6f);
    EXPECT_EQ(camera.side, 0u);

    input.sideViewWanted = 1;
    input.sideTwoOpen = 1;
    for (int tick = 0; tick < 29; ++tick)
        camera.Update(input, 0.1f);
    EXPECT_EQ(camera.side, 0u);
    camera.Update(input, 0.11f);
    EXPECT_EQ(camera.side, 2u);
    input.sideViewWanted = 0;
    camera.Update(input, 0.1f);
    EXPECT_EQ(camera.wantedTime, 0.0f);
    EXPECT_EQ(camera.side, 0u);

    input.forceSideOne = 1;
    camera.Update(input, 0.1f);
    EXPECT_EQ(camera.side, 1u);
}

TEST(ChaseCameraYaw, BetweenTwoOpenSidesSideOneWins)
{
    ChaseCameraYaw camera;
    camera.Reset(0.0f);
    camera.wantedTime = 5.0f;
    ChaseCameraInput input;
    input.heroYaw = 0.0f;
    input.sideViewWanted = 1;
    input.sideOneOpen = 1;
    input.sideTwoOpen = 1;
    camera.Update(input, 0.0f);
    EXPECT_EQ(camera.side, 1u);

    camera.Reset(1.2f);
    camera.wantedTime = 5.0f;
    camera.Update(input, 0.0f);
    EXPECT_EQ(camera.side, 2u);
    // Once on a side the camera keeps it while it stays open.
    camera.yaw = -1.2f;
    camera.Update(input, 0.0f);
    EXPECT_EQ(camera.side, 2u);
}

}  // namespace
