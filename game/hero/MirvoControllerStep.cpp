#include "game/hero/MirvoController.h"

#include "game/hero/HeroCells.h"
#include "game/hero/HeroCollisionContext.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

using namespace HeroCells;

constexpr float kTurnRate = 2.3561945f;
constexpr float kGhostSpeed = 10.0f;
constexpr float kBreathSeconds = 0.25f;
constexpr float kBarSpeed = 1.5625f;

// Runs one frame-taking effect: its time grows by dt and each whole frame
// length spends one frame of the shared counter.
void spendEffectFrames(float& frameTime, float frameLength, std::int32_t& counter, float dt)
{
    frameTime += dt;
    while (frameTime >= frameLength && counter > 0) {
        frameTime -= frameLength;
        counter -= 1;
    }
}

// Lowers a lock timer; true when it ran out.
bool runDown(float& timer, float dt)
{
    timer -= dt;
    return timer <= 0.0f;
}

}  // namespace

void MirvoController::Step(const World& world, float steer, float forward, bool jumpHeld, bool downHeld,
                           bool riseHeld, float dt, bool tempBlocksOpen, bool inWaterAtSurface,
                           bool inWaterSubmerged, bool pushing, bool againstCrate)
{
    const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase, FliesOverBarriers());
    waterLeapEvent = 0;
    mockeryStarted = 0;
    forwardInput = forward;

    // Down while walking on dry ground does nothing; in water it dives.
    if (downHeld && std::fabs(forward) > 0.001f && !pushing && !againstCrate && !ghost && OnFoot())
        downHeld = swimmingSubmerged || swimmingAtSurface || inWaterSubmerged || inWaterAtSurface || onBar;
    if (ghost) {
        GhostFlight(world, steer, forward, jumpHeld, downHeld, dt);
        UpdateAnim(forward != 0.0f || jumpHeld != downHeld, false, false, dt, false, false);
        return;
    }

    {
        float x = position.X;
        float y = position.Y;
        float z = position.Z;
        RecoverFromPenetration(world, x, y, z, tempBlocksOpen);
        position = Vector3(x, y, z);
    }
    UpdateWaterAndBreath(inWaterAtSurface, inWaterSubmerged, dt);
    if (RunTimedLock(dt)) {
        UpdateAnim(false, false, false, dt, false, false);
        return;
    }
    barRegrabCooldown = std::max(barRegrabCooldown - dt, 0.0f);
    if (onBar || TryGrabBar(world, inWaterAtSurface, inWaterSubmerged)) {
        HangOnBar(world, steer, forward, jumpHeld, downHeld, riseHeld, dt);
        return;
    }

    if (!againstCrate)
        heading += steer * kTurnRate * dt;
    const Displacement motion = HorizontalMotion(world, forward, dt, againstCrate);
    StartJump(world, jumpHeld, tempBlocksOpen);
    RunEffectFrames(dt);
    UpdateVerticalSpeed(world, jumpHeld, downHeld, riseHeld, motion.moving, dt, tempBlocksOpen);

    const bool groundedBefore = grounded != 0;
    const float verticalSpeedBefore = verticalSpeed;
    MoveThroughWorld(world, motion.dx, motion.dz, dt, downHeld, tempBlocksOpen);
    HandleEdges(world, motion.moving, pushing, againstCrate, dt, tempBlocksOpen);
    UpdatePosesAndIdle(motion.moving, downHeld, riseHeld, pushing, againstCrate, groundedBefore, verticalSpeedBefore,
                       dt);
    UpdateAnim(motion.moving, downHeld, riseHeld, dt, pushing, againstCrate);
}

void MirvoController::GhostFlight(const World& world, float steer, float forward, bool jumpHeld, bool downHeld,
                                  float dt)
{
    heading += steer * kTurnRate * dt;
    position.X += std::sin(heading) * kGhostSpeed * forward * dt;
    position.Z += -std::cos(heading) * kGhostSpeed * forward * dt;
    if (jumpHeld)
        position.Y += kGhostSpeed * dt;
    if (downHeld)
        position.Y -= kGhostSpeed * dt;
    grounded = 0;
    verticalSpeed = 0.0f;
    const float n = static_cast<float>(Size(world));
    position.X = std::clamp(position.X, -kOffset, n - (kOffset + 1.0f));
    position.Z = std::clamp(position.Z, -kOffset, n - (kOffset + 1.0f));
    position.Y = std::clamp(position.Y, 0.0f, n);
}

void MirvoController::UpdateWaterAndBreath(bool inWaterAtSurface, bool inWaterSubmerged, float dt)
{
    if (inWaterAtSurface && !Swimming() && powerUp == 3)
        powerUp = 0;
    swimmingAtSurface = inWaterAtSurface ? 1 : 0;
    swimmingSubmerged = inWaterSubmerged ? 1 : 0;
    outOfBreath = 0;
    if (!swimmingSubmerged) {
        breath = 100;
        breathTime = 0.0f;
        return;
    }
    breathTime += dt;
    const bool protectedBreath = powerUp == 1 || powerUp == 4 || invincible;
    const std::int32_t before = breath;
    while (breathTime >= kBreathSeconds && breath > 0) {
        breathTime -= kBreathSeconds;
        if (!protectedBreath)
            breath -= 1;
    }
    outOfBreath = before > 0 && breath <= 0 ? 1 : 0;
}

bool MirvoController::RunTimedLock(float dt)
{
    if (deathLock) {
        if (runDown(deathLockTime, dt)) {
            deathLock = 0;
            vanishing = 1;
            vanishTime = 2.0f;
            deathLockResolved = 1;
        }
        return true;
    }
    if (vanishing) {
        if (runDown(vanishTime, dt))
            vanishing = 0;
        return true;
    }
    if (byeActive) {
        if (runDown(byeTime, dt))
            byeActive = 0;
        return true;
    }
    if (oneShotActive) {
        if (runDown(oneShotTime, dt))
            oneShotActive = 0;
        return true;
    }
    if (pickupFreeze) {
        if (runDown(pickupFreezeTime, dt)) {
            pickupFreeze = 0;
            pickupFreezeResolved = 1;
        }
        return true;
    }
    if (teleporting) {
        if (runDown(teleportTime, dt))
            teleporting = 0;
        return true;
    }
    return false;
}

bool MirvoController::TryGrabBar(const World& world, bool inWaterAtSurface, bool inWaterSubmerged)
{
    if (barRegrabCooldown != 0.0f || !OnFoot() || balloon || crushed || inWaterAtSurface || inWaterSubmerged)
        return false;
    const int n = Size(world);
    const int cx = Clamp(Rnd(position.X + kOffset), n);
    const int cy = Clamp(Rnd(position.Y), n);
    const int cz = Clamp(Rnd(position.Z + kOffset), n);
    if (GetBarreCellType(world, cx, cy, cz) != 1)
        return false;
    onBar = 1;
    verticalSpeed = 0.0f;
    grounded = 0;
    barDropTime = 0.0f;
    barClimbTime = -1.0f;
    barGrabEvent = 1;
    position.Y = static_cast<float>(cy);
    KeepOnBarRow(world, cx, cy, cz);
    heading = barHeading;
    return true;
}

void MirvoController::HangOnBar(const World& world, float steer, float forward, bool jumpHeld, bool downHeld,
                                bool riseHeld, float dt)
{
    heading += steer * kTurnRate * dt;
    const int n = Size(world);
    const int cx = Clamp(Rnd(position.X + kOffset), n);
    const int cy = Clamp(Rnd(position.Y), n);
    const int cz = Clamp(Rnd(position.Z + kOffset), n);
    KeepOnBarRow(world, cx, cy, cz);
    const bool moving = std::fabs(forward) > 0.001f;
    if (moving) {
        position.X += std::sin(barHeading) * kBarSpeed * forward * dt;
        position.Z += -std::cos(barHeading) * kBarSpeed * forward * dt;
    }
    const int nx = Clamp(Rnd(position.X + kOffset), n);
    const int nz = Clamp(Rnd(position.Z + kOffset), n);
    const int barType = GetBarreCellType(world, nx, cy, nz);
    if (barType != 0)
        KeepOnBarRow(world, nx, cy, nz);

    if (jumpHeld || riseHeld)
        barClimbTime = std::max(barClimbTime, 0.0f) + 20.0f * dt;
    else
        barClimbTime = -1.0f;

    if (barClimbTime >= 10.0f) {
        onBar = 0;
        grounded = 0;
        verticalSpeed = 8.25f;
        barRegrabCooldown = 0.25f;
        barLeapEvent = 1;
        barClimbTime = -1.0f;
    } else if (!downHeld) {
        if (barType == 0) {
            FallOffBar(false);
        } else if (barType == 2) {
            onBar = 0;
            grounded = 1;
            verticalSpeed = 0.0f;
            position.Y = static_cast<float>(cy);
            barDropTime = 0.0f;
        } else {
            barDropTime = 0.0f;
        }
    } else {
        barDropTime += dt;
        if (barDropTime > 0.25f || barType == 0)
            FallOffBar(true);
    }
    UpdateAnim(moving, false, false, dt, false, false);
}

void MirvoController::FallOffBar(bool keepDropTime)
{
    onBar = 0;
    grounded = 0;
    verticalSpeed = 0.0f;
    barRegrabCooldown = 0.25f;
    if (!keepDropTime)
        barDropTime = 0.0f;
    idlePose = AnimState::Ouf5;
    idleTime = 0.0f;
}

// Step 13 of a tick: every running effect spends frames of one counter.
void MirvoController::RunEffectFrames(float dt)
{
    powerUpEnding = 0;
    invertEnded = 0;
    const std::int32_t start = effectFrames;
    if (powerUp != 0) {
        const float length = powerUp == 1 ? 0.25f : (powerUp == 2 ? 0.15f : 0.2f);
        spendEffectFrames(powerUpFrameTime, length, effectFrames, dt);
    }
    if (inverted)
        spendEffectFrames(invertFrameTime, 0.15f, effectFrames, dt);
    if (balloon)
        spendEffectFrames(balloonFrameTime, 0.1f, effectFrames, dt);
    if (crushed)
        spendEffectFrames(crushFrameTime, 0.1f, effectFrames, dt);

    if (powerUp != 0) {
        const std::int32_t threshold = powerUp == 1 ? 10 : (powerUp == 3 ? 25 : 20);
        powerUpEnding = start > threshold && effectFrames > 0 && effectFrames <= threshold ? 1 : 0;
        if (effectFrames <= 0) {
            powerUp = 0;
            powerUpFrameTime = 0.0f;
        }
    } else if (effectFrames <= 0) {
        effectFrames = 0;
    }
    if (effectFrames <= 0) {
        if (inverted) {
            inverted = 0;
            invertEnded = 1;
        }
        invertFrameTime = 0.0f;
        balloon = 0;
        balloonFrameTime = 0.0f;
        crushed = 0;
        crushFrameTime = 0.0f;
    }
}

}  // namespace OmbrixDravlin::Game
